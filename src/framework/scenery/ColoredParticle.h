#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "framework/Framework.h"
#include "framework/pools/Pool.h"

namespace Vormex {

/// A pooled particle effect that plays in a given colour and then returns by itself.
class ColoredParticle : public Component, public IPoolItem<ColoredParticle> {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void Activate(Color color);
    void Activate();
    /// Unless the data gives one, that of its longest part.
    float duration();

private:
    const std::vector<Ref<ParticleSystem>>& particles();

    std::vector<Ref<ParticleSystem>> _particles;
    float _duration = -1;
};

}  // namespace Vormex
