/*
 * Gives weapons effects tied to a shot or a recharge. Each Hook subscribes to one signal of a
 * weapon and returns the handle; the handler then changes a stat for a while, or the bullet just
 * fired. The first or last shot of a clip is told by the bullets left after it, so a handler that
 * runs before the shot must subtract its bullet itself. Burning bullets add a second step: their
 * projectiles' hits are listened to until the bullet's lifetime ends.
 */
#include "game/actions/ShotActions.h"

#include "framework/configs/Tuning.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyFireEffect.h"
#include "game/weapons/BulletBase.h"
#include "game/weapons/BulletProjectile.h"

namespace GameCore {
namespace {

/// Whether a shot is the first of its clip (or, if not `first`, the last), given the bullets it leaves behind.
bool IsAtClipEnd(Weapon& weapon, int bulletsLeft, bool first) {
    // With a clip of 6, the first shot leaves 5 and the last leaves 0. In a clip of 1 the only
    // shot is both.
    return bulletsLeft == (first ? weapon.bulletsAmount().Value() - 1 : 0);
}

}  // namespace

REGISTER_TYPE(WeaponDoubleDamageAfterRechargeSelectableUpgradeAction);
REGISTER_TYPE(BulletDamageSelectableUpgradeAction);
REGISTER_TYPE(BulletDoubleShotSelectableUpgradeAction);
REGISTER_TYPE(BulletFireSelectableUpgradeAction);
REGISTER_TYPE(BulletChanceFireSelectableUpgradeAction);

void WeaponHookAction::RemoveAction() {
    WeaponsAction::RemoveAction();
    _hooks.Off();
}

void WeaponDoubleDamageAfterRechargeSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Required("time", _time).Within(0, Tuning::LongestWait);
    fields.Optional("damageMultiplier", _damageMultiplier).Within(0, Tuning::LargestFactor);
}

SignalHandle WeaponDoubleDamageAfterRechargeSelectableUpgradeAction::Hook(Ref<Weapon> weapon) {
    return weapon->onRecharge.On(this, [this, weapon] { StartBonus(weapon); });
}

void WeaponDoubleDamageAfterRechargeSelectableUpgradeAction::StartBonus(Ref<Weapon> weapon) {
    // Killing the old timer runs its OnKill, which takes off the old modifier. This must come
    // before AddModifier: both bonuses use the same key, so a later kill would remove the new one.
    // The action has a single timer, so a recharge of another weapon also ends the first one's
    // bonus.
    _bonusTimer.Kill();
    weapon->damage().AddModifier(this, FloatModifier(_damageMultiplier, NumericAction::Multiply));
    // The delayed call itself does nothing; the removal sits in OnKill so that a bonus cut short
    // is undone as well. The weapon may be gone by then, hence the test.
    _bonusTimer = Tween::DelayedCall(this, _time, [] {}).OnKill([this, weapon] {
        if (weapon) weapon->damage().RemoveModifier(this);
    });
}

void BulletDamageSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Optional("damageMultiplier", _damageMultiplier).Within(0, Tuning::LargestFactor);
    fields.Optional("firstBullet", _firstBullet);
}

SignalHandle BulletDamageSelectableUpgradeAction::Hook(Ref<Weapon> weapon) {
    return weapon->onShotBullet.On(this, [this, weapon](const Ref<BulletBase>& bullet) {
        if (!IsAtClipEnd(*weapon, weapon->currentBulletsCount(), _firstBullet)) return;
        // Replaces the bullet's damage with one worked out from the weapon's current value: 10
        // with a multiplier of 2 gives 20. The crit values are passed on unchanged.
        bullet->SetDamage(weapon->damage().Value() * _damageMultiplier, weapon->critRate().Value(),
                          weapon->critDamage().Value());
    });
}

void BulletDoubleShotSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Optional("firstBullet", _firstBullet);
}

SignalHandle BulletDoubleShotSelectableUpgradeAction::Hook(Ref<Weapon> weapon) {
    return weapon->preShot.On(this, [this, weapon] { OnPreShot(weapon); });
}

void BulletDoubleShotSelectableUpgradeAction::OnPreShot(Ref<Weapon> weapon) {
    // This shot's bullet is still in the clip.
    if (!IsAtClipEnd(*weapon, weapon->currentBulletsCount() - 1, _firstBullet)) return;
    // Adds a whole 1 to the chance for this shot alone; the one-time afterShot handler takes it
    // off again.
    weapon->doubleShotChance().AddModifier(this, FloatModifier(1, NumericAction::Add));
    weapon->afterShot.Once(this, [this, weapon] { weapon->doubleShotChance().RemoveModifier(this); });
}

void BurningBulletsAction::Describe(Fields& fields) {
    fields.Required("effectPool", _effectPool);
}

SignalHandle BurningBulletsAction::Hook(Ref<Weapon> weapon) {
    return weapon->onShotBullet.On(this, [this, weapon](const Ref<BulletBase>& bullet) {
        if (Burns(*weapon)) Light(bullet);
    });
}

void BurningBulletsAction::Light(Ref<BulletBase> bullet) {
    for (const auto& projectile : bullet->projectiles()) projectile->hit.On(this, &BurningBulletsAction::SetOnFire);
    // Without this, a later hit by the same projectiles would still set an enemy on fire.
    bullet->endedLifetime.Once(this, &BurningBulletsAction::PutOut);
}

void BurningBulletsAction::PutOut(Ref<BulletBase> bullet) {
    for (const auto& projectile : bullet->projectiles()) projectile->hit.Off(this, &BurningBulletsAction::SetOnFire);
}

void BurningBulletsAction::SetOnFire(Ref<Enemy> enemy) {
    _effectPool.Initialize(diContainer);
    _effectPool.Get()->ApplyToEnemy(enemy);
}

void BulletFireSelectableUpgradeAction::Describe(Fields& fields) {
    BurningBulletsAction::Describe(fields);
    fields.Optional("firstBullet", _firstBullet);
}

bool BulletFireSelectableUpgradeAction::Burns(Weapon& weapon) const {
    // Asked once the bullet has been shot, so the count already leaves it out and needs no
    // subtraction, unlike in OnPreShot.
    return IsAtClipEnd(weapon, weapon.currentBulletsCount(), _firstBullet);
}

void BulletChanceFireSelectableUpgradeAction::Describe(Fields& fields) {
    BurningBulletsAction::Describe(fields);
    fields.Required("chance", _chance).Within(0, 1);
}

}  // namespace GameCore
