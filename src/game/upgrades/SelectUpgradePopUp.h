#pragma once

#include <map>

#include "framework/popups/BasePopup.h"
#include "framework/saves/TheSaveProperty.h"
#include "game/Game.h"

namespace Engine {
class Button;
}

namespace Vormex {
class ClickSoundPool;
class HandPointer;
class IHapticService;
class SoundItem;
class SoundPool;
}  // namespace Vormex

namespace GameCore {

class SelectableUpgradeConfig;
class SelectableUpgradeView;

/// The roll's screen: spins its cards to random upgrades, and takes one choice, a purchase or a skip. It runs on real
/// time, and leaves it to its listener to hide it.
class SelectUpgradePopUp : public TypePopup {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// From left to right.
    const std::vector<Ref<SelectableUpgradeView>>& upgradeViews() const { return _upgradeViews; }
    /// From the stop of the last reel until the choice.
    bool awaitsChoice() const { return !_selectionEnded; }
    /// How often it was bought in this level.
    int GetLevelOfUpgrade(Ref<SelectableUpgradeConfig> config) const;

    void SkipSelection();

    TheSignal<Ref<SelectableUpgradeConfig>> onSelect;
    TheSignal<> onSkipSelection;

protected:
    void OnInjectComplete() override;
    Listeners GetListeners() override;
    void OnShowStart() override;

private:
    void Rotate();
    void OnReelStopped();
    void OpenChoice();
    void CloseChoice();
    void OnSelect(Ref<SelectableUpgradeConfig> config);
    void ShowNotEnoughMoney();

    Ref<SceneObject> _title;
    Ref<SceneObject> _select;
    Ref<Button> _skipSelectionButton;
    Ref<SceneObject> _notEnoughMoney;
    Ref<SceneObject> _currencyBar;
    std::vector<Ref<SelectableUpgradeView>> _upgradeViews;
    float _rotatingTimeBase = 0.75f;
    float _slowDownTime = 0.5f;
    float _stopRollsInterval = 0.5f;
    Ref<HandPointer> _handPointer;
    Ref<SoundItem> _rotateSound;
    Ref<SoundPool> _stopSoundPool;
    Ref<SoundItem> _purchaseSound;
    Ref<SoundItem> _notEnoughMoneySound;
    InjectedIfBound<IHapticService> hapticService{this};
    InjectedIfBound<ClickSoundPool> clickSoundPool{this};

    bool _selectionEnded = true;
    std::size_t _stoppedReels = 0;
    std::vector<Ref<SelectableUpgradeConfig>> _availableUpgrades;
    std::map<std::string, int> _upgradesLevels;
    TheSaveProperty<bool> _perksTutorialShown{"PerksTutorialShown", SavePaths::crossLevelFolder + "SlotMachine.save",
                                              false};
};

}  // namespace GameCore
