/*
 * Tracks one current tab and switches the scene object that is its section on and off. At
 * injection the default tab becomes current with its section hidden, and it is shown at once only
 * if no loader is up; otherwise the loader's hide signal opens it.
 */
#include "game/menu/MenuManager.h"

#include "framework/loading/SceneChanger.h"
#include "game/menu/MenuSelectorTab.h"
#include "game/menu/MenuSelectorView.h"

namespace GameCore {

REGISTER_TYPE(MenuManager);

void MenuManager::Describe(Fields& fields) {
    fields.Required("defaultTab", _defaultTab);
    fields.Required("selectorView", _selectorView);
}

void MenuManager::Check(const Checker& check) {
    check.That(_defaultTab->section().Get(), "the default tab needs a section");
}

void MenuManager::OnInjectComplete() {
    _currentTab = _defaultTab;
    HideSection();
    if (!SceneChanger::instance().loaderShown()) ShowSection();
}

Listeners MenuManager::GetListeners() {
    SceneChanger& changer = SceneChanger::instance();
    return {changer.onLoaderShown.On(this, &MenuManager::HideSection),
            changer.onLoaderHideStarted.On(this, &MenuManager::ShowSection)};
}

void MenuManager::SetSection(Ref<MenuSelectorTab> tab) {
    if (tab == _currentTab) return;
    // HideSection works on whichever tab is current, so it has to run before _currentTab changes;
    // after the change the old section would stay open beside the new one.
    HideSection();
    _currentTab = tab;
    ShowSection();
    _selectorView->Select(tab);
}

void MenuManager::ShowSection() {
    _currentTab->section()->SetActive(true);
}

void MenuManager::HideSection() {
    _currentTab->section()->SetActive(false);
}

}  // namespace GameCore
