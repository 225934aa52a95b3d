/*
 * Leads a roll from hiding the HUD to applying the purchase. A choice or a skip hides the popup,
 * and the roll counts as running until a short pause after the popup is gone.
 */
#include "game/upgrades/SelectUpgradesManager.h"

#include "engine/tween/Tween.h"
#include "framework/widgets/Hud.h"
#include "game/upgrades/SelectUpgradePopUp.h"
#include "game/upgrades/SelectableUpgradeConfig.h"

namespace GameCore {

REGISTER_TYPE(SelectUpgradesManager);

void SelectUpgradesManager::SelectUpgrade() {
    if (_isSelectingItem) {
        onSelectingEnded.Once(this, &SelectUpgradesManager::SelectUpgrade);
        return;
    }
    _isSelectingItem = true;
    hud->Hide(this);
    _popUp = _scenePopUp.Get();
    _popUp->isIndependentTweensUpdate = true;
    _popUp->Show();
    _popUp->onSelect.Once(this, &SelectUpgradesManager::ApplyUpgrade);
    _popUp->onSkipSelection.Once(this, &SelectUpgradesManager::HideSelectPopUp);
}

void SelectUpgradesManager::ApplyUpgrade(Ref<SelectableUpgradeConfig> config) {
    HideSelectPopUp();
    ApplyActions(*diContainer, config->selectableUpgradeActions);
}

void SelectUpgradesManager::HideSelectPopUp() {
    // Only one of the two signals has fired, so the other listener is still attached and would
    // otherwise linger into the next roll.
    _popUp->onSelect.Off(this, &SelectUpgradesManager::ApplyUpgrade);
    _popUp->onSkipSelection.Off(this, &SelectUpgradesManager::HideSelectPopUp);
    _popUp->Hide();
    onSelectingPreEnded.Dispatch();
    hud->Show(this);
    _popUp->hideCompleted.Once(this, &SelectUpgradesManager::OnPopUpHidden);
}

void SelectUpgradesManager::OnPopUpHidden() {
    constexpr float BreatherSeconds = 0.5f;
    Tween::DelayedCall(this, BreatherSeconds, [this] {
        // Cleared before the signal, because a queued SelectUpgrade runs from it and would queue
        // itself again if the flag were still set.
        _isSelectingItem = false;
        onSelectingEnded.Dispatch();
    }).Unscaled();
}

}  // namespace GameCore
