#pragma once

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Vormex {
class AnimationApplier;
class IHapticService;
class ParticlePool;
class SoundItem;
class SoundPool;
}  // namespace Vormex

namespace GameCore {

class Weapon;

/// A part of a weapon, which finds the weapon among its parents.
class WeaponPart : public InjectableMono {
public:
    void Check(const Checker& check) override;
    Ref<Weapon> weapon() const;

private:
    InParents<Weapon> _weapon{this};
};

/// Hears each bullet of its weapon.
class WeaponShotListener : public WeaponPart {
protected:
    virtual void OnShoot() = 0;
    Listeners GetListeners() override;
};

/// Hears its weapon begin to recharge.
class WeaponRechargeListener : public WeaponPart {
protected:
    virtual void OnRecharge() = 0;
    Listeners GetListeners() override;
};

/// Plays the character's recoil.
class WeaponShootAnim : public WeaponShotListener {
public:
    void Describe(Fields& fields) override;

protected:
    void OnShoot() override;

private:
    Ref<AnimationApplier> _animationApplier;
};

/// Plays the muzzle flash.
class WeaponShootFx : public WeaponShotListener {
public:
    void Describe(Fields& fields) override;

protected:
    void OnShoot() override;

private:
    Ref<ParticleSystem> _particle;
};

/// Sounds a shot.
class WeaponShootSound : public WeaponShotListener {
public:
    void Describe(Fields& fields) override;

protected:
    void OnShoot() override;

private:
    Ref<SoundPool> _soundPool;
};

/// Plays a pooled particle with each shot, where the pool keeps its copies.
class WeaponVfx : public WeaponShotListener {
public:
    void Describe(Fields& fields) override;

protected:
    void OnShoot() override;

private:
    Ref<ParticlePool> _particlePool;
};

/// Ticks in the player's hand with each shot.
class WeaponHaptic : public WeaponShotListener {
protected:
    void OnShoot() override;

private:
    InjectedIfBound<IHapticService> hapticService{this};
};

/// Plays the character's recharge animation.
class WeaponRechargeAnim : public WeaponRechargeListener {
public:
    void Describe(Fields& fields) override;

protected:
    void OnRecharge() override;

private:
    Ref<AnimationApplier> _animationApplier;
};

/// Sounds the start of a recharge.
class WeaponRechargeSound : public WeaponRechargeListener {
public:
    void Describe(Fields& fields) override;

protected:
    void OnRecharge() override;

private:
    Ref<SoundItem> _soundItem;
};

}  // namespace GameCore
