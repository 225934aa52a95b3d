#pragma once

#include "framework/pools/Pool.h"
#include "game/Game.h"

namespace GameCore {

class BulletProjectile;

/// A pooled bullet, which carries the projectiles that do the damage.
class BulletBase : public Component, public IPoolItem<BulletBase> {
public:
    void Check(const Checker& check) override;

    const std::vector<Ref<BulletProjectile>>& projectiles();
    void SetDamage(float damage, float critRate, float critDamage);
    void SetMaxTargetsAmount(int maxTargets);
    void ShootToTarget(Ref<SceneObject> target);

    /// The bullet no longer homes in.
    TheSignal<Ref<BulletBase>> receivedTarget;
    TheSignal<Ref<BulletBase>> endedLifetime;

protected:
    /// Once per launch, at the first hit of any projectile.
    virtual void OnHit() {}
    virtual void OnShootToTarget(Ref<SceneObject> target) = 0;

private:
    void OnProjectileHit();

    std::vector<Ref<BulletProjectile>> _projectiles;
    Listeners _hitListeners;
};

}  // namespace GameCore
