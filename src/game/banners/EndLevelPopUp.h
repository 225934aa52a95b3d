#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popups/BasePopup.h"
#include "game/Game.h"

namespace Vormex {
class HardCurrencyModel;
class IconLabelDataPanel;
}  // namespace Vormex

namespace GameCore {

class LevelConfig;
class LevelManager;

/// Closes a level: shows its number and its reward in gems, which is paid as the popup opens.
class EndLevelPopUp : public TypePopup {
public:
    void Describe(Fields& fields) override;

    void Initialize(Ref<LevelConfig> levelConfig);
    void OnClickClaim();

protected:
    virtual int GetRewardAmount(const LevelConfig&) const { return 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> _claimButton;
    Ref<IconLabelDataPanel> _hcPanel;
    Ref<Text> _levelText;
    Injected<HardCurrencyModel> hardCurrencyModel{this};
    Injected<LevelManager> levelManager{this};
};

/// Shown when the last room is done.
class CompleteLevelPopUp : public EndLevelPopUp {
protected:
    int GetRewardAmount(const LevelConfig& levelConfig) const override;
};

/// Shown when the character has died.
class FailLevelPopUp : public EndLevelPopUp {
protected:
    int GetRewardAmount(const LevelConfig& levelConfig) const override;
};

}  // namespace GameCore
