#pragma once

#include "game/Game.h"

namespace GameCore {

class Enemy;

/// An enemy that was seen entering the weapon's range. No exit is reported for one that goes back to its pool, so a
/// sighting holds for that one life only.
class EnemySighting {
public:
    explicit EnemySighting(Ref<Enemy> seen);

    Enemy& enemy() const { return *_enemy; }
    bool IsOf(const Ref<Enemy>& other) const { return _enemy == other; }
    /// The enemy is dead or switched off, or has been since it was seen.
    bool IsStale() const;

private:
    Ref<Enemy> _enemy;
    unsigned _life;
};

}  // namespace GameCore
