#pragma once

#include <limits>

#include "game/Game.h"

namespace GameCore {

class RoomView;

/// One step of what a room gives after its end.
class RoomCompletionReward : public InjectableMono {
public:
    /// Lower goes first.
    virtual int priority() const { return std::numeric_limits<int>::max(); }
    virtual void GetReward() = 0;
    virtual bool CanGetReward() const = 0;

    bool TryGetReward() {
        const bool canGet = CanGetReward();
        if (canGet) GetReward();
        return canGet;
    }

    bool endedGettingReward() const { return _endedGettingReward; }

protected:
    void EndGettingReward() { _endedGettingReward = true; }

    InParents<RoomView> room{this};

private:
    bool _endedGettingReward = false;
};

}  // namespace GameCore
