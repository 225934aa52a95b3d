/*
 * Makes a tab's button usable only if it has a section, and hands a click on to MenuManager, with
 * haptics and sound where those are bound.
 */
#include "game/menu/MenuSelectorTab.h"

#include "engine/ui/Image.h"
#include "framework/haptics/HapticService.h"
#include "framework/sound/SoundPool.h"
#include "game/menu/MenuManager.h"

namespace GameCore {

REGISTER_TYPE(MenuSelectorTab);

void MenuSelectorTab::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Optional("title", _title);
    fields.Optional("section", _section);
    fields.Required("locked", _locked);
}

void MenuSelectorTab::OnCreate() {
    button()->interactable = bool(_section);
    _locked->SetActive(!_section);
}

void MenuSelectorTab::OnClick() {
    // MenuManager uses the section without a null check, so a tab without one must stop here.
    if (!_section) return;
    if (hapticService) hapticService->Selection();
    if (clickSoundPool) clickSoundPool->PlaySound();
    menuManager->SetSection(this);
}

}  // namespace GameCore
