/*
 * Opens the upgrade selection as a room reward and holds the reward chain until the selecting has
 * ended.
 */
#include "game/rewards/SelectUpgradesRoomCompletionReward.h"

#include "game/rooms/BattleRoom.h"
#include "game/upgrades/SelectUpgradesManager.h"

namespace GameCore {

REGISTER_TYPE(SelectUpgradesRoomCompletionReward);

bool SelectUpgradesRoomCompletionReward::CanGetReward() const {
    const auto battleRoom = Ref<RoomView>(room).As<BattleRoom>();
    // Rooms without a battle have no such switch in their config, so there the roll is always
    // given.
    if (!battleRoom) return true;
    const Ref<BattleRoomConfig> config = battleRoom->battleRoomConfig();
    return config && config->selectUpgrades;
}

void SelectUpgradesRoomCompletionReward::GetReward() {
    selectUpgradesManager->SelectUpgrade();
    selectUpgradesManager->onSelectingEnded.Once(this, &SelectUpgradesRoomCompletionReward::EndGettingReward);
}

}  // namespace GameCore
