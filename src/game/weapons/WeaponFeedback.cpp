/*
 * Answers the shots and recharges of a weapon with animation, particles, sound and haptics. The
 * common base finds the weapon among the parents, and two listener bases subscribe to its shot and
 * onRecharge signals and pass them on to one hook. The concrete parts fill that hook and share no
 * state, so a weapon can carry whichever of them it needs.
 */
#include "game/weapons/WeaponFeedback.h"

#include "framework/animation/AnimationApplier.h"
#include "framework/haptics/HapticService.h"
#include "framework/pools/ParticlePool.h"
#include "framework/sound/SoundItem.h"
#include "framework/sound/SoundPool.h"
#include "game/Wiring.h"
#include "game/weapons/Weapon.h"

namespace GameCore {

REGISTER_TYPE(WeaponShootAnim);
REGISTER_TYPE(WeaponShootFx);
REGISTER_TYPE(WeaponShootSound);
REGISTER_TYPE(WeaponVfx);
REGISTER_TYPE(WeaponHaptic);
REGISTER_TYPE(WeaponRechargeAnim);
REGISTER_TYPE(WeaponRechargeSound);

void WeaponPart::Check(const Checker& check) {
    CheckFound(check, _weapon);
}

Ref<Weapon> WeaponPart::weapon() const {
    return _weapon;
}

Listeners WeaponShotListener::GetListeners() {
    return {weapon()->shot.On(this, &WeaponShotListener::OnShoot)};
}

Listeners WeaponRechargeListener::GetListeners() {
    return {weapon()->onRecharge.On(this, &WeaponRechargeListener::OnRecharge)};
}

void WeaponShootAnim::Describe(Fields& fields) {
    fields.Required("animationApplier", _animationApplier);
}

void WeaponShootAnim::OnShoot() {
    // WeaponModule gives the weapon the character's linker when it creates it, so the animation
    // plays on the character and not on the weapon.
    _animationApplier->Apply(weapon()->animatorLinker());
}

void WeaponShootFx::Describe(Fields& fields) {
    fields.Optional("particle", _particle);
}

void WeaponShootFx::OnShoot() {
    // The particle is optional in the data: a weapon without one simply shows nothing here.
    if (_particle) _particle->Play();
}

void WeaponShootSound::Describe(Fields& fields) {
    fields.Required("soundPool", _soundPool);
}

void WeaponShootSound::OnShoot() {
    _soundPool->PlaySound();
}

void WeaponVfx::Describe(Fields& fields) {
    fields.Required("particlePool", _particlePool);
}

void WeaponVfx::OnShoot() {
    const Ref<SceneObject> parent = _particlePool->pool().parent();
    // The place is read at the moment of the shot, so the effect starts where the weapon is now. A
    // pool without a parent for its copies falls back to the position of its own object.
    _particlePool->Play(parent ? parent->Position() : _particlePool->GetObject()->Position());
}

void WeaponHaptic::OnShoot() {
    // The service is injected only where one is bound, so it may be null.
    if (hapticService) hapticService->Selection();
}

void WeaponRechargeAnim::Describe(Fields& fields) {
    fields.Required("animationApplier", _animationApplier);
}

void WeaponRechargeAnim::OnRecharge() {
    _animationApplier->Apply(weapon()->animatorLinker());
}

void WeaponRechargeSound::Describe(Fields& fields) {
    fields.Required("soundItem", _soundItem);
}

void WeaponRechargeSound::OnRecharge() {
    _soundItem->Play();
}

}  // namespace GameCore
