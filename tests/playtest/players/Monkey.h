#pragma once

#include "tests/playtest/players/Player.h"

namespace Playtest {

/// The good player, with a second finger that drags, taps and double-taps at random.
class Monkey : public Player {
public:
    Monkey(const SceneReader& sceneReader, RandomSource& randomSource)
        : Player(sceneReader, randomSource, Ambition::Eager) {}

    void Update() override;

private:
    void PlayPrank();
    Vec2 AnyPoint();
    /// On a button if one shows.
    Vec2 AnyTarget();

    Finger _finger{1};
    Timer _nextPrank;
    std::optional<Vec2> _secondTap;
};

}  // namespace Playtest
