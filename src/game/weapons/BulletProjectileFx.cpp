/*
 * Answers a projectile's signals with particles and sound. A burst is detached from the bullet to
 * play where it happened, and a timer brings it back below its parent for the next time. The sound
 * component only listens for hits and plays its item at each.
 */
#include "game/weapons/BulletProjectileFx.h"

#include "framework/sound/SoundItem.h"
#include "game/weapons/BulletProjectile.h"

namespace GameCore {

REGISTER_TYPE(BulletProjectileFx);
REGISTER_TYPE(BulletProjectileSound);

void BulletProjectileFx::Describe(Fields& fields) {
    fields.Required("bulletProjectile", _bulletProjectile);
    fields.Required("particleParent", _particleParent);
    fields.Optional("hitParticle", _hit.particle);
    fields.Optional("destroyParticle", _destroy.particle);
}

void BulletProjectileFx::Check(const Checker& check) {
    for (const Ref<ParticleSystem>& particle : {_hit.particle, _destroy.particle}) {
        // PutAway hangs the particle below the particleParent, which cannot work if that parent is
        // the particle's own object or lies below it.
        check.That(!particle || !_particleParent->IsInside(*particle->GetObject()),
                   "each particle needs an object of its own, below the particleParent");
    }
}

void BulletProjectileFx::OnEnable() {
    _listeners = {_bulletProjectile->used.On(this, &BulletProjectileFx::OnUsed),
                  _bulletProjectile->hit.On(this, [this] { Play(_hit); })};
    _bulletProjectile->GetObject()->SetLocalScale(1);
    // A bullet can be launched again while a burst of its last flight is still out.
    PutAway(_hit);
    PutAway(_destroy);
}

void BulletProjectileFx::OnUsed() {
    Play(_destroy);
    // This comes after Play, which has taken the burst out of the bullet. A burst still below the
    // projectile would vanish with it.
    _bulletProjectile->GetObject()->SetActive(false);
}

void BulletProjectileFx::Play(Burst& burst) {
    if (!burst.particle) return;
    // A piercing projectile's burst may still be out at the previous hit.
    PutAway(burst);
    SceneObject& object = *burst.particle->GetObject();
    object.SetParent(nullptr);
    object.SetActive(true);
    burst.particle->Play();
    // The callback refers to the burst itself, which is a member of this component and has to
    // outlive the timer.
    burst.returnTimer = Tween::DelayedCall(this, burst.particle->Duration(), [this, &burst] { PutAway(burst); });
    burst.returnTimer.Unscaled();
}

void BulletProjectileFx::PutAway(Burst& burst) {
    if (!burst.particle) return;
    // PutAway also runs before the time is up. A timer left alive would then cut the next burst
    // short.
    burst.returnTimer.Kill();
    burst.particle->Stop();
    SceneObject& object = *burst.particle->GetObject();
    object.SetActive(false);
    object.SetParent(_particleParent, Keep::LocalPose);
    object.ResetLocalPose();
}

void BulletProjectileSound::Describe(Fields& fields) {
    fields.Required("bulletProjectile", _bulletProjectile);
    fields.Required("soundItem", _soundItem);
}

void BulletProjectileSound::OnEnable() {
    _bulletProjectile->hit.On(this, &BulletProjectileSound::OnHit);
}

void BulletProjectileSound::OnDisable() {
    // Mirrors OnEnable, or each time the component is enabled again would add another sound to
    // every hit.
    _bulletProjectile->hit.Off(this, &BulletProjectileSound::OnHit);
}

void BulletProjectileSound::OnHit() {
    _soundItem->Play();
}

}  // namespace GameCore
