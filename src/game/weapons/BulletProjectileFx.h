#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Vormex {
class SoundItem;
}  // namespace Vormex

namespace GameCore {

class BulletProjectile;

/// Leaves a burst where a projectile hits, and another where it is used up and vanishes.
class BulletProjectileFx : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _listeners.Off(); }

private:
    /// A particle that waits on the bullet, and leaves it to play.
    struct Burst {
        Ref<ParticleSystem> particle;
        Tween returnTimer;
    };

    void OnUsed();
    void Play(Burst& burst);
    void PutAway(Burst& burst);

    Ref<BulletProjectile> _bulletProjectile;
    Ref<SceneObject> _particleParent;
    Burst _hit;
    Burst _destroy;
    Listeners _listeners;
};

/// Sounds every hit of a projectile.
class BulletProjectileSound : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHit();

    Ref<BulletProjectile> _bulletProjectile;
    Ref<SoundItem> _soundItem;
};

}  // namespace GameCore
