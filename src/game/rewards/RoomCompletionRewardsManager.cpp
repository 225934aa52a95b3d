/*
 * Waits out the delay after the room's end, then gives the rewards strictly one at a time and
 * finally reports the room ready to leave.
 */
#include "game/rewards/RoomCompletionRewardsManager.h"

#include "framework/configs/Tuning.h"
#include "game/Wiring.h"
#include "game/character/PlayerView.h"
#include "game/character/WalkerMovement.h"
#include "game/rooms/RoomView.h"

namespace GameCore {

REGISTER_TYPE(RoomCompletionRewardsManager);

void RoomCompletionRewardsManager::Describe(Fields& fields) {
    fields.Optional("delay", _delay).Within(0, Tuning::LongestWait);
    fields.Optional("stopPlayer", _stopPlayer);
}

void RoomCompletionRewardsManager::Check(const Checker& check) {
    CheckFound(check, _room);
}

Listeners RoomCompletionRewardsManager::GetListeners() {
    return {_room->onRoomEnded.On(this, &RoomCompletionRewardsManager::OnRoomEnded)};
}

std::vector<Ref<RoomCompletionReward>> RoomCompletionRewardsManager::roomCompletionRewards() const {
    auto rewards = GetObject()->FindAllInChildren<RoomCompletionReward>(Inactive::Skipped);
    // Stable, so rewards of equal priority keep the order in which they were found. Coins at 0
    // come before upgrades at 10, and a reward that doesn't override priority goes last.
    std::ranges::stable_sort(rewards, {}, [](const auto& reward) { return reward->priority(); });
    return rewards;
}

Routine RoomCompletionRewardsManager::GetRewards() {
    if (_stopPlayer) playerView->movement()->DisableHandle(this);
    co_await WaitSeconds(_delay);
    for (const Ref<RoomCompletionReward>& reward : roomCompletionRewards()) {
        // A refused reward is skipped without a wait, since nothing would set its ended flag.
        if (!reward->TryGetReward()) continue;
        while (!reward->endedGettingReward()) co_await NextFrame();
    }
    playerView->movement()->EnableHandle(this);
    _room->OnRoomReadyToLeave();
}

}  // namespace GameCore
