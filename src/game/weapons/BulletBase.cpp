/*
 * Passes a weapon's damage and target limit on to the projectiles below the bullet, and launches
 * them together. Each launch makes the projectiles fresh and subscribes to their hits before the
 * derived class starts the flight.
 */
#include "game/weapons/BulletBase.h"

#include "game/weapons/BulletProjectile.h"

namespace GameCore {

void BulletBase::Check(const Checker& check) {
    check.That(!projectiles().empty(), "needs a BulletProjectile below it");
    // BulletProjectileFx switches off the object of a used projectile, which would take the whole
    // bullet with it.
    check.That(!GetObject()->Find<BulletProjectile>(), "a projectile needs an object of its own, below the bullet");
}

const std::vector<Ref<BulletProjectile>>& BulletBase::projectiles() {
    // The list is kept once it is found, so a projectile added later is not noticed.
    if (_projectiles.empty()) _projectiles = GetObject()->FindAllInChildren<BulletProjectile>();
    return _projectiles;
}

void BulletBase::SetDamage(float damage, float critRate, float critDamage) {
    for (const auto& projectile : projectiles()) projectile->SetDamage(damage, critRate, critDamage);
}

void BulletBase::SetMaxTargetsAmount(int maxTargets) {
    for (const auto& projectile : projectiles()) projectile->SetMaxTargetsAmount(maxTargets);
}

void BulletBase::ShootToTarget(Ref<SceneObject> target) {
    // A flight that hit nothing has left its subscriptions behind.
    _hitListeners.Off();
    for (const auto& projectile : projectiles()) {
        projectile->ResetProjectile();
        _hitListeners.Add(projectile->hit.On(this, &BulletBase::OnProjectileHit));
    }
    OnShootToTarget(target);
}

void BulletBase::OnProjectileHit() {
    _hitListeners.Off();
    OnHit();
}

}  // namespace GameCore
