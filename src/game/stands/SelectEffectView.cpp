/*
 * Shows an upgrade in the stand's popup and, once that is selected, runs the upgrade's actions,
 * plays the effects and finishes the taking. SetData must come before the character's visit, since
 * both filling the popup and taking the item read the config.
 */
#include "game/stands/SelectEffectView.h"

#include "game/stands/SelectItemPopUp.h"
#include "game/upgrades/SelectableUpgradeConfig.h"

namespace GameCore {

REGISTER_TYPE(SelectEffectView);

void SelectEffectView::Describe(Fields& fields) {
    ItemStandView::Describe(fields);
    fields.Required("title", _title);
    fields.Required("popUp", _popUp);
}

void SelectEffectView::SetData(Ref<SelectableUpgradeConfig> config, int price, bool disappearOnRoomEnd) {
    _selectableUpgradeConfig = config;
    SetTerms(price, disappearOnRoomEnd);
}

Ref<SelectItemPopUp> SelectEffectView::popUp() const {
    return _popUp;
}

void SelectEffectView::FillPopUp() {
    _popUp->SetData(_selectableUpgradeConfig, _title);
}

void SelectEffectView::OnSelectEffect() {
    ApplyActions(*diContainer, _selectableUpgradeConfig->selectableUpgradeActions);
    PlayTakenEffects();
    FinishTaking();
}

}  // namespace GameCore
