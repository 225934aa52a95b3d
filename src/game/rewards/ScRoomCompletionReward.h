#pragma once

#include "framework/pools/ItemsStorage.h"
#include "framework/stats/ModifiedValue.h"
#include "game/rewards/RoomCompletionReward.h"

namespace GameCore {

class BattleRoomConfig;
class RoomClearedInfoView;
class ScRoomCompletionReward;

/// The coin rewards of all rooms spawned so far, for the actions that raise them.
class ScRoomCompletionRewardStorage : public ItemsStorage<ScRoomCompletionReward> {};

/// Pays a battle room's coins and gems on the room-cleared banner. In any other room it has nothing to pay.
class ScRoomCompletionReward : public RoomCompletionReward {
public:
    int priority() const override { return 0; }
    bool CanGetReward() const override;
    void GetReward() override;

    ModifiedValue<int> rewardModifier;

protected:
    void OnInject() override { storage->Add(this); }

private:
    Ref<BattleRoomConfig> Config() const;

    Injected<RoomClearedInfoView> roomClearedInfoView{this};
    Injected<ScRoomCompletionRewardStorage> storage{this};
};

}  // namespace GameCore
