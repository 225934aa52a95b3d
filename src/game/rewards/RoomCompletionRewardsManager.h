#pragma once

#include "game/rewards/RoomCompletionReward.h"

namespace GameCore {

class PlayerView;

/// Runs the rewards on and below its object one after another when its room ends, then lets the room be left.
class RoomCompletionRewardsManager : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    std::vector<Ref<RoomCompletionReward>> roomCompletionRewards() const;

protected:
    Listeners GetListeners() override;

private:
    void OnRoomEnded() { StartRoutine(GetRewards()); }
    Routine GetRewards();

    float _delay = 0;
    bool _stopPlayer = false;
    Injected<PlayerView> playerView{this};
    InParents<RoomView> _room{this};
};

}  // namespace GameCore
