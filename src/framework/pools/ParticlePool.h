#pragma once

#include "engine/animation/ParticleSystem.h"
#include "framework/pools/Pool.h"

namespace Vormex {

/// A pooled particle effect.
class ParticleItem : public Component, public IPoolItem<ParticleItem> {
public:
    void Check(const Checker& check) override;

    Ref<ParticleSystem> system() const { return _particleSystem; }
    /// Goes back to its pool once the last particle has died, in game time. It does not start the effect.
    void Play();

private:
    OnSelf<ParticleSystem> _particleSystem{this};
};

/// Plays pooled copies of one particle effect, and takes them back in real time.
class ParticlePool : public Component {
public:
    void Describe(Fields& fields) override;

    MonoPool<ParticleItem>& pool() { return _particlePool.GetInitializedInstance(); }
    void Play(const Vec3& position);
    /// The effect stays where it was played when the pool's parent moves.
    void PlayInWorld(const Vec3& position);

private:
    void Start(Ref<ParticleItem> item, const Vec3& position);

    MonoPool<ParticleItem> _particlePool;
    Vec3 _positionDelta{0};
};

}  // namespace Vormex
