/*
 * Turns trigger contacts with enemies into damage and counts them against the target limit. A hit
 * deals its damage, reports itself and only then counts as a use, so listeners hear of the hit
 * before the projectile is used up. ResetProjectile has to come before each new launch.
 */
#include "game/weapons/BulletProjectile.h"

#include "engine/physics/Collider.h"
#include "game/Wiring.h"
#include "game/character/HealthModule.h"
#include "game/enemies/Enemy.h"

namespace GameCore {

REGISTER_TYPE(BulletProjectile);

void BulletProjectile::Describe(Fields& fields) {
    fields.Optional("limitedAttachedTargets", _limitedAttachedTargets);
}

void BulletProjectile::Check(const Checker& check) {
    CheckHasTrigger(check, *this);
}

void BulletProjectile::SetDamage(float damage, float critRate, float critDamage) {
    _damage = damage;
    _critRate = critRate;
    _critDamage = critDamage;
}

void BulletProjectile::ResetProjectile() {
    _alreadyUsed = false;
    _usedCount = 0;
    // Undoes ForceUse, and the line after it undoes the switching off by BulletProjectileFx.
    _collider->SetEnabled(true);
    GetObject()->SetActive(true);
}

void BulletProjectile::HitEnemy(Ref<Enemy> enemy) {
    if (enemy->isDead()) return;
    enemy->healthModule()->Damage(GetAttackDamage());
    hit.Dispatch(enemy);
    UseProjectile();
}

float BulletProjectile::GetAttackDamage() const {
    constexpr int Percent = 100;
    // With a rate of 0.25, a roll of 24 is critical and a roll of 25 is not. Critical damage of
    // 0.5 then turns 10 into 15.
    const bool isCritical = _critRate * Percent > static_cast<float>(Random::Range(0, Percent));
    return isCritical ? _damage + _damage * _critDamage : _damage;
}

void BulletProjectile::UseProjectile() {
    ++_usedCount;
    if (_limitedAttachedTargets && _usedCount >= _maxTargets) ForceUse();
}

void BulletProjectile::ForceUse() {
    // The flag is set before the signal goes out, so a listener that calls this again changes
    // nothing.
    if (std::exchange(_alreadyUsed, true)) return;
    _collider->SetEnabled(false);
    OnUsedProjective();
    used.Dispatch(this);
}

void BulletProjectile::OnTriggerEnter(Collider& other) {
    if (const Ref<Enemy> enemy = Enemy::Of(other)) HitEnemy(enemy);
}

}  // namespace GameCore
