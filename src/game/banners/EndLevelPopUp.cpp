/*
 * Fills the popup that ends a level and pays its reward. Initialize asks the subclass for the
 * amount, shows it and credits it at once, so the claim button only closes the popup. The button's
 * listener lives from OnEnable to OnDisable.
 */
#include "game/banners/EndLevelPopUp.h"

#include "framework/wallet/CurrencyModel.h"
#include "framework/widgets/IconLabelDataPanel.h"
#include "game/level/LevelManager.h"

namespace GameCore {

REGISTER_TYPE(CompleteLevelPopUp);
REGISTER_TYPE(FailLevelPopUp);

void EndLevelPopUp::Describe(Fields& fields) {
    TypePopup::Describe(fields);
    fields.Required("claimButton", _claimButton);
    fields.Required("hcPanel", _hcPanel);
    fields.Required("levelText", _levelText);
}

void EndLevelPopUp::OnEnable() {
    TypePopup::OnEnable();
    _claimButton->onClick.Add(this, &EndLevelPopUp::OnClickClaim);
}

void EndLevelPopUp::OnDisable() {
    TypePopup::OnDisable();
    _claimButton->onClick.Remove(this, &EndLevelPopUp::OnClickClaim);
}

// Every call pays, so call it once for each popup shown.
void EndLevelPopUp::Initialize(Ref<LevelConfig> levelConfig) {
    const int reward = GetRewardAmount(*levelConfig);
    _levelText->text = std::to_string(levelManager->levelIndex());
    _hcPanel->SetLabel(std::to_string(reward));
    hardCurrencyModel->Earn(reward, true);
}

void EndLevelPopUp::OnClickClaim() {
    // Stops a second press from calling Hide again while the popup is closing.
    _claimButton->interactable = false;
    Hide();
}

// The two subclasses differ only in which reward of the level's config they return.
int CompleteLevelPopUp::GetRewardAmount(const LevelConfig& levelConfig) const {
    return levelConfig.completeReward;
}

int FailLevelPopUp::GetRewardAmount(const LevelConfig& levelConfig) const {
    return levelConfig.failReward;
}

}  // namespace GameCore
