/*
 * Plays pooled effects and books a delayed call that returns each one. ParticlePool starts the
 * particle system itself, while ParticleItem::Play only books the return.
 */
#include "framework/pools/ParticlePool.h"

#include "engine/tween/Tween.h"

namespace Vormex {
namespace {

constexpr float FadeOutSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(ParticleItem);
REGISTER_TYPE(ParticlePool);

void ParticleItem::Check(const Checker& check) {
    check.That(bool(_particleSystem), "a ParticleItem needs a ParticleSystem on its object");
}

void ParticleItem::Play() {
    // Drops the return booked by an earlier Play, which would otherwise cut the new wait short.
    Tween::Kill(this);
    const float seconds = _particleSystem->Duration() + _particleSystem->MaxStartLifetime();
    Tween::DelayedCall(this, seconds, [this] { pool->Return(this); }).Id(this).Link(pool);
}

void ParticlePool::Describe(Fields& fields) {
    fields.Required("particlePool", _particlePool);
    fields.Optional("positionDelta", _positionDelta);
}

void ParticlePool::Play(const Vec3& position) {
    Start(_particlePool.Get(), position);
}

void ParticlePool::PlayInWorld(const Vec3& position) {
    const Ref<ParticleItem> item = _particlePool.Get();
    // Get has just put the item under the pool's parent, so it is detached after that and before
    // Start sets its position.
    item->GetObject()->SetParent({});
    Start(item, position);
}

void ParticlePool::Start(Ref<ParticleItem> item, const Vec3& position) {
    item->GetObject()->SetPosition(position + _positionDelta);
    item->system()->Play();
    // An effect that lasts 2 seconds goes back after 2.5.
    const float seconds = item->system()->Duration() + FadeOutSeconds;
    Tween::DelayedCall(this, seconds, [this, item] { _particlePool.Return(item); }).Unscaled().Link(item);
}

}  // namespace Vormex
