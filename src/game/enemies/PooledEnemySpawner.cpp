/*
 * Carries an enemy from its pool to its death and back. Take gets one from the pool of its kind,
 * lists it as living and watches for its death; the derived spawner places it and calls Appear.
 * Death takes it off the list, tells the derived class, and then starts the clearing of the body,
 * which ends with the return to the pool.
 */
#include "game/enemies/PooledEnemySpawner.h"

#include "engine/tween/Tween.h"
#include "framework/pools/ParticlePool.h"
#include "game/character/HealthModule.h"
#include "game/enemies/SpawnEffect.h"

namespace GameCore {

namespace {
constexpr float ShrinkSeconds = 0.35f;
}  // namespace

void PooledEnemySpawner::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields.Required("spawnEffect", _spawnEffect);
    fields.Optional("destroyParticle", _destroyParticle);
}

Ref<Enemy> PooledEnemySpawner::Take(const EnemyConfig& config) {
    const Ref<Enemy> enemy = PoolOf(config).Get();
    _spawnedEnemy.push_back(enemy);
    // Once, because the same enemy comes back through Take: a lasting handler would add up and run
    // twice at its second death.
    enemy->healthModule()->onDie.Once(this, [this, enemy] {
        std::erase(_spawnedEnemy, enemy);
        OnKilled(enemy);
        ClearAway(enemy);
    });
    return enemy;
}

void PooledEnemySpawner::Appear(Ref<Enemy> enemy) {
    _spawnEffect->ApplyEffect(enemy, 1);
}

SimplePool<Enemy>& PooledEnemySpawner::PoolOf(const EnemyConfig& config) {
    for (SimplePool<Enemy>& pool : _enemiesPool) {
        // Kinds are told apart by config id, so two configs with the same id share the pool made
        // for the first.
        if (pool.itemTemplate()->config()->id == config.id) return pool;
    }
    // The deque keeps references to earlier pools valid as it grows at the end.
    SimplePool<Enemy>& pool = _enemiesPool.emplace_back(config.enemyTemplate, 0, _container);
    pool.Initialize(container);
    return pool;
}

void PooledEnemySpawner::ClearAway(Ref<Enemy> enemy) {
    const Ref<SceneObject> body = enemy->GetObject();
    Tween::Sequence(body)
        .Link(this)
        .AppendInterval(enemy->returnToPoolDelay())
        .Append(Tween::Scale(body, 0.0f, ShrinkSeconds).Ease(Ease::InBack))
        .OnComplete([this, enemy, body] {
            if (_destroyParticle && body->IsActiveInHierarchy()) _destroyParticle->Play(body->Position());
            enemy->pool->Return(enemy);
        });
}

}  // namespace GameCore
