#pragma once

#include "engine/tween/Tween.h"
#include "framework/pools/ParticlePool.h"
#include "game/Game.h"

namespace GameCore {

class Enemy;

/// A pooled burn, which takes a point of health from one enemy again and again for a while.
class EnemyFireEffect : public InjectableMono, public IPoolItem<EnemyFireEffect> {
public:
    void Describe(Fields& fields) override;

    /// Goes straight back to its pool when the enemy is missing, dead, immune or burning already.
    void ApplyToEnemy(Ref<Enemy> enemy);

private:
    Routine Burn();
    void Remove();

    float _damageInterval = 0;
    float _duration = 0;
    MonoPool<ParticleItem> _fireVfxPool;
    Ref<Enemy> _enemy;
    Ref<ParticleItem> _flames;
    Tween _removalTimer;
    RoutineHandle _damageRoutine;
};

}  // namespace GameCore
