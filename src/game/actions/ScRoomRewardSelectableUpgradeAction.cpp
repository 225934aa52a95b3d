#include "game/actions/ScRoomRewardSelectableUpgradeAction.h"

#include "framework/configs/Tuning.h"

namespace GameCore {

REGISTER_TYPE(ScRoomRewardSelectableUpgradeAction);

void ScRoomRewardSelectableUpgradeAction::Describe(Fields& fields) {
    // A room's effects may cut the reward too; a wallet earns nothing from a share below 1.
    fields.Required("addAmount", _addAmount).Within(-Tuning::LargestPayment, Tuning::LargestPayment);
}

void ScRoomRewardSelectableUpgradeAction::ApplyToItem(Ref<ScRoomCompletionReward> reward) {
    reward->rewardModifier.AddModifier(this, IntModifier(_addAmount, NumericAction::Add));
}

void ScRoomRewardSelectableUpgradeAction::RemoveFromItem(Ref<ScRoomCompletionReward> reward) {
    reward->rewardModifier.RemoveModifier(this);
}

}  // namespace GameCore
