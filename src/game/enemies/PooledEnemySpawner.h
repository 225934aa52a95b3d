#pragma once

#include <deque>

#include "game/enemies/Enemy.h"

namespace Vormex {
class ParticlePool;
}  // namespace Vormex

namespace GameCore {

class SpawnEffect;

/// Takes enemies from one pool per kind, counts them while they live, and clears their bodies away.
class PooledEnemySpawner : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    /// Those not yet dead, oldest first; also those that the spawn effect still hides.
    const std::vector<Ref<Enemy>>& spawnedEnemy() const { return _spawnedEnemy; }

protected:
    /// The enemy stands at the pool's parent: place it, then let it Appear.
    Ref<Enemy> Take(const EnemyConfig& config);
    void Appear(Ref<Enemy> enemy);
    /// The enemy no longer counts as spawned by now.
    virtual void OnKilled(Ref<Enemy> /*enemy*/) {}

private:
    SimplePool<Enemy>& PoolOf(const EnemyConfig& config);
    void ClearAway(Ref<Enemy> enemy);

    Ref<SceneObject> _container;
    Ref<SpawnEffect> _spawnEffect;
    Ref<ParticlePool> _destroyParticle;
    Injected<Container> container{this};
    std::deque<SimplePool<Enemy>> _enemiesPool;
    std::vector<Ref<Enemy>> _spawnedEnemy;
};

}  // namespace GameCore
