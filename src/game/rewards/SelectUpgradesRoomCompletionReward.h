#pragma once

#include "game/rewards/RoomCompletionReward.h"

namespace GameCore {

class SelectUpgradesManager;

/// An upgrade roll after the room's coins. A battle room gives it only when its config says so.
class SelectUpgradesRoomCompletionReward : public RoomCompletionReward {
public:
    int priority() const override { return 10; }
    bool CanGetReward() const override;
    void GetReward() override;

private:
    Injected<SelectUpgradesManager> selectUpgradesManager{this};
};

}  // namespace GameCore
