#pragma once

#include "framework/popups/PopupStorage.h"
#include "game/Game.h"
#include "game/upgrades/SelectUpgradePopUp.h"

namespace Vormex {
class Hud;
}  // namespace Vormex

namespace GameCore {

class SelectableUpgradeConfig;

/// Runs upgrade rolls, one at a time, and applies what is bought for the rest of the level.
class SelectUpgradesManager : public InjectableMono {
public:
    bool isSelectingItem() const { return _isSelectingItem; }

    /// Starts a roll, or queues one behind the running roll.
    void SelectUpgrade();

    /// The popup starts to hide.
    TheSignal<> onSelectingPreEnded;
    TheSignal<> onSelectingEnded;

private:
    void ApplyUpgrade(Ref<SelectableUpgradeConfig> config);
    void HideSelectPopUp();
    void OnPopUpHidden();

    PopupOf<SelectUpgradePopUp> _scenePopUp{this};
    Injected<Container> diContainer{this};
    Injected<Hud> hud{this};
    bool _isSelectingItem = false;
    Ref<SelectUpgradePopUp> _popUp;
};

}  // namespace GameCore
