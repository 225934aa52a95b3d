#pragma once

#include "framework/locks/Blocker.h"
#include "framework/pools/ItemsStorage.h"
#include "framework/pools/Pool.h"
#include "framework/stats/ModifiedValue.h"
#include "game/enemies/EnemyConfig.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Vormex {
class AnimatorLinker;
}  // namespace Vormex

namespace GameCore {

class AIMovementModule;
class EnemyAttackModule;
class HealthModule;
class PlayerView;
class SpecialEffectsModule;

/// Every enemy of the scene, alive or waiting in its pool.
class EnemiesStorage : public ItemsStorage<Enemy> {};

/// The root of a pooled enemy: its config, its modules and the points that the game aims at.
class Enemy : public InjectableMono, public IPoolItem<Enemy> {
public:
    /// The enemy whose body the collider is, or empty.
    static Ref<Enemy> Of(const Collider& collider);

    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    Ref<SceneObject> visible() const { return _visible; }
    Ref<SceneObject> shootPoint() const { return _shootPoint; }
    Ref<SceneObject> centerPoint() const { return _centerPoint; }
    Ref<EnemyConfig> config() const { return _config; }
    Ref<HealthModule> healthModule() const;
    Ref<AIMovementModule> movementModule() const;
    Ref<EnemyAttackModule> attackModule() const;
    Ref<SpecialEffectsModule> specialEffectsModule() const;
    Ref<Animator> animator() const;
    float returnToPoolDelay() const { return _returnToPoolDelay; }
    ModifiedValue<int>& scReward() { return _scReward; }
    bool isDead() const;

    void BlockBecomeTarget(Identity sender) { becomeTargetBlocker.Add(sender); }
    void UnblockBecomeTarget(Identity sender) { becomeTargetBlocker.Remove(sender); }
    /// Keeps the enemy from walking and from attacking, until the same sender releases it.
    void Hold(Identity sender);
    void Release(Identity sender);

    void ReturnItem() override;

    Injected<PlayerView> playerView{this};
    /// The weapon ignores the enemy while this is blocked.
    Blocker becomeTargetBlocker;
    TheSignal<Ref<Enemy>> died;

protected:
    void OnBuilt() override;
    void OnInject() override;
    Listeners GetListeners() override;

private:
    Ref<SceneObject> _visible;
    Ref<SceneObject> _shootPoint;
    Ref<SceneObject> _centerPoint;
    Ref<EnemyConfig> _config;
    Ref<HealthModule> _healthModule;
    Ref<AIMovementModule> _movementModule;
    Ref<EnemyAttackModule> _enemyAttackModule;
    Ref<AnimatorLinker> _animatorLinker;
    float _returnToPoolDelay = 2;
    Injected<EnemiesStorage> enemiesStorage{this};
    InChildren<SpecialEffectsModule> _specialEffectsModule{this};
    ModifiedValue<int> _scReward;
};

}  // namespace GameCore
