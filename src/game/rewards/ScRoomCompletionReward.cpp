/*
 * Shows a battle room's reward on the room-cleared banner and counts as finished once the banner
 * hides.
 */
#include "game/rewards/ScRoomCompletionReward.h"

#include "game/banners/RoomClearedInfoView.h"
#include "game/rooms/BattleRoom.h"

namespace GameCore {

REGISTER_TYPE(ScRoomCompletionReward);

Ref<BattleRoomConfig> ScRoomCompletionReward::Config() const {
    const auto battleRoom = Ref<RoomView>(room).As<BattleRoom>();
    // Null in a room of another kind, which makes CanGetReward refuse.
    return battleRoom ? battleRoom->battleRoomConfig() : nullptr;
}

bool ScRoomCompletionReward::CanGetReward() const {
    return Config() && Config()->scReward > 0;
}

void ScRoomCompletionReward::GetReward() {
    // The config is used untested here, as TryGetReward calls this only after CanGetReward has
    // found one.
    roomClearedInfoView->SetReward(rewardModifier.Calculate(Config()->scReward), Config()->hcReward);
    roomClearedInfoView->Show();
    roomClearedInfoView->onHide.Once(this, &ScRoomCompletionReward::EndGettingReward);
}

}  // namespace GameCore
