#pragma once

#include <vector>

#include "framework/animation/AnimationApplier.h"

namespace Vormex {

/// Switches on one of several bool parameters at random; each has its turn before any comes again.
class RandomBoolAnimationApplier : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing while one is on. Without a linker, the pick uses its own.
    void Apply(Ref<AnimatorLinker> linker = {});
    void Revert(Ref<AnimatorLinker> linker = {});

private:
    Ref<AnimationApplier> Pick();
    void SwitchPick(bool on, Ref<AnimatorLinker> linker) const;

    std::vector<Ref<AnimationApplier>> _animations;
    std::vector<Ref<AnimationApplier>> _animationsPool;
    Ref<AnimationApplier> _animationApplier;
};

}  // namespace Vormex
