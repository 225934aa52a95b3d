#pragma once

#include "game/enemies/Enemy.h"

namespace GameCore {

/// A part of an enemy, which finds the enemy among its parents.
class EnemyModule : public InjectableMono {
public:
    void Check(const Checker& check) override;
    Ref<Enemy> enemy() const { return _enemy; }

private:
    InParents<Enemy> _enemy{this};
};

/// Leads from a part of an enemy to the enemy, and does nothing else.
class EnemyInteractModule : public EnemyModule {};

}  // namespace GameCore
