/*
 * Colours the particle systems, plays the first of them and, once the duration has passed, hands
 * the effect back to its pool if it has one. The list of systems is gathered at first use and then
 * kept.
 */
#include "framework/scenery/ColoredParticle.h"

#include "engine/tween/Tween.h"
#include "framework/configs/Tuning.h"

namespace Vormex {

REGISTER_TYPE(ColoredParticle);

void ColoredParticle::Describe(Fields& fields) {
    // Below 0, as long as its longest particle system.
    fields.Optional("duration", _duration).Within(-Tuning::LongestWait, Tuning::LongestWait);
}

void ColoredParticle::Check(const Checker& check) {
    check.That(!particles().empty(), "there must be a ParticleSystem on or below the object");
}

void ColoredParticle::Activate(Color color) {
    for (const Ref<ParticleSystem>& part : particles()) part->startColor = color;
    Activate();
}

void ColoredParticle::Activate() {
    particles().front()->Play();
    Tween::DelayedCall(this, duration(), [this] {
        if (pool) pool->Return(this);
    }).Unscaled();
}

float ColoredParticle::duration() {
    if (_duration < 0) {
        // The negative start loses to any real length: parts of 0.5 and 2 seconds give 2. The
        // result is no longer negative, so later calls skip the loop.
        for (const Ref<ParticleSystem>& part : particles()) _duration = std::max(_duration, part->Duration());
    }
    return _duration;
}

const std::vector<Ref<ParticleSystem>>& ColoredParticle::particles() {
    if (_particles.empty()) _particles = GetObject()->FindAllInChildren<ParticleSystem>();
    return _particles;
}

}  // namespace Vormex
