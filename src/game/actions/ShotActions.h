#pragma once

#include "engine/tween/Tween.h"
#include "framework/pools/Pool.h"
#include "game/actions/WeaponActions.h"

namespace GameCore {

class BulletBase;
class Enemy;
class EnemyFireEffect;

/// An action that listens to a signal of every weapon instead of changing a stat.
class WeaponHookAction : public WeaponsAction {
public:
    void RemoveAction() override;

protected:
    virtual SignalHandle Hook(Ref<Weapon> weapon) = 0;

private:
    void ApplyToItem(Ref<Weapon> weapon) final { _hooks.Add(Hook(weapon)); }
    void RemoveFromItem(Ref<Weapon>) final {}

    Listeners _hooks;
};

/// Multiplies a weapon's damage for a while from the moment its recharge begins.
class WeaponDoubleDamageAfterRechargeSelectableUpgradeAction : public WeaponHookAction {
public:
    void Describe(Fields& fields) override;

private:
    SignalHandle Hook(Ref<Weapon> weapon) override;
    void StartBonus(Ref<Weapon> weapon);

    float _time = 0;
    float _damageMultiplier = 2;
    Tween _bonusTimer;
};

/// Multiplies the damage of a clip's first or last bullet.
class BulletDamageSelectableUpgradeAction : public WeaponHookAction {
public:
    void Describe(Fields& fields) override;

private:
    SignalHandle Hook(Ref<Weapon> weapon) override;

    float _damageMultiplier = 2;
    bool _firstBullet = false;
};

/// Makes a clip's first or last shot a double one.
class BulletDoubleShotSelectableUpgradeAction : public WeaponHookAction {
public:
    void Describe(Fields& fields) override;

private:
    SignalHandle Hook(Ref<Weapon> weapon) override;
    void OnPreShot(Ref<Weapon> weapon);

    bool _firstBullet = false;
};

/// Lets some bullets set the enemies they hit on fire.
class BurningBulletsAction : public WeaponHookAction {
public:
    void Describe(Fields& fields) override;

protected:
    /// Asked once for each bullet as it leaves the weapon.
    virtual bool Burns(Weapon& weapon) const = 0;

private:
    SignalHandle Hook(Ref<Weapon> weapon) override;
    void Light(Ref<BulletBase> bullet);
    void PutOut(Ref<BulletBase> bullet);
    void SetOnFire(Ref<Enemy> enemy);

    MonoPool<EnemyFireEffect> _effectPool;
    Injected<Container> diContainer{this};
};

/// A clip's first or last bullet burns.
class BulletFireSelectableUpgradeAction : public BurningBulletsAction {
public:
    void Describe(Fields& fields) override;

private:
    bool Burns(Weapon& weapon) const override;

    bool _firstBullet = false;
};

/// Any bullet may burn.
class BulletChanceFireSelectableUpgradeAction : public BurningBulletsAction {
public:
    void Describe(Fields& fields) override;

private:
    bool Burns(Weapon&) const override { return Random::Value() <= _chance; }

    float _chance = 0;
};

}  // namespace GameCore
