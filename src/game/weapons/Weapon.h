#pragma once

#include "engine/tween/Tween.h"
#include "framework/locks/Blocker.h"
#include "framework/pools/ItemsStorage.h"
#include "framework/stats/ModifiedValue.h"
#include "game/weapons/BulletBase.h"
#include "game/weapons/TargetQueue.h"
#include "game/weapons/WeaponConfig.h"

namespace Vormex {
class AnimatorLinker;
class ReversibleAnimationApplier;
class SoundPool;
}  // namespace Vormex

namespace GameCore {

/// Every weapon that the character has carried in this scene.
class WeaponsStorage : public ItemsStorage<Weapon> {};

/// Fires by itself at the enemies in range, a magazine at a time.
class Weapon : public InjectableMono {
public:
    /// Bullets in one magazine, each of which the pool holds from the start.
    static constexpr int LargestMagazine = 1000;

    void Describe(Fields& fields) override;

    Ref<WeaponConfig> config() const { return _config; }
    /// The pose that the character holds this weapon in; may be empty.
    Ref<ReversibleAnimationApplier> handleAnimation() const;
    /// May be empty.
    Ref<SoundPool> rechargeSoundPool() const;
    /// The character's.
    Ref<AnimatorLinker> animatorLinker() const;
    void SetAnimatorLinker(Ref<AnimatorLinker> linker);

    ModifiedValue<float>& damage() { return _damage; }
    ModifiedValue<float>& critRate() { return _critRate; }
    ModifiedValue<float>& critDamage() { return _critDamage; }
    ModifiedValue<float>& rechargeTimeModifier() { return _rechargeTimeModifier; }
    ModifiedValue<float>& range() { return _range; }
    ModifiedValue<int>& bulletsAmount() { return _bulletsAmount; }
    ModifiedValue<float>& doubleShotChance() { return _doubleShotChance; }
    ModifiedValue<int>& maxTargets() { return _maxTargets; }
    float rechargeTime() const { return std::max(_rechargeTimeModifier.Value(), 0.0f); }
    int currentBulletsCount() const { return _currentBulletsCount; }

    void InitPool();
    void ResetBulletsAmount(bool sendSignal);

    void OnEnemyEnter(Ref<Enemy> enemy);
    void OnEnemyExit(Ref<Enemy> enemy) { _enemyInQueue.Remove(enemy); }
    void ClearDeadEnemies() { _enemyInQueue.RemoveStale(); }
    std::vector<Ref<Enemy>> GetAvailableShootTargets() const { return _enemyInQueue.AllVisible(Sight()); }
    /// Chooses the enemy to shoot at and gives its shoot point; empty when none is visible.
    Ref<SceneObject> GetShootTarget();

    /// One turn of the fire loop, which calls the next; nothing while a turn is under way.
    void Shoot();
    void ShootBullet(Ref<SceneObject> target);

    void BlockShooting(Identity sender) { _shootingBlocker.Add(sender); }
    /// The loop goes on when the last sender has called this.
    void UnblockShooting(Identity sender);
    /// For good.
    void StopShootingInternal();

    /// Before a shot is planned, and before it leaves the magazine.
    TheSignal<> preShot;
    /// After each bullet, so twice for a double shot.
    TheSignal<> shot;
    TheSignal<> afterShot;
    /// With every shot; carries the point that is aimed at.
    TheSignal<Ref<SceneObject>> shootingStarted;
    TheSignal<> shootingEnded;
    TheSignal<> onRecharge;
    TheSignal<> onChangedBulletsAmount;
    TheSignal<Ref<BulletBase>> onShotBullet;

protected:
    void OnBuilt() override;
    void OnInject() override;
    void OnDisable() override;

private:
    TargetQueue::Sight Sight() const { return {_bulletsPoolParent->Position(), _obstacleMask}; }
    void HoldFire();
    void PlanShot(Ref<SceneObject> target);
    void Fire(Ref<SceneObject> target);
    void StopLoop();
    bool IsMagazineEmpty() const { return _currentBulletsCount <= 0; }

    Ref<WeaponConfig> _config;
    float _shootDelay = 0;
    Ref<SceneObject> _bulletsPoolParent;
    Ref<ReversibleAnimationApplier> _handleAnimation;
    Ref<SoundPool> _rechargeSoundPool;
    LayerMask _obstacleMask;
    Injected<WeaponsStorage> weaponsStorage{this};

    ModifiedValue<float> _damage;
    ModifiedValue<float> _critRate;
    ModifiedValue<float> _critDamage;
    ModifiedValue<float> _rechargeTimeModifier;
    ModifiedValue<float> _range;
    ModifiedValue<int> _bulletsAmount;
    ModifiedValue<float> _doubleShotChance;
    ModifiedValue<int> _maxTargets{1};

    std::optional<SimplePool<BulletBase>> _bulletsPool;
    TargetQueue _enemyInQueue;
    int _currentBulletsCount = 0;
    Ref<AnimatorLinker> _animatorLinker;
    Tween _shotSequence;
    Tween _retryShootTween;
    Blocker _shootingBlocker;
};

}  // namespace GameCore
