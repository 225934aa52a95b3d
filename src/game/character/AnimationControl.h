/*
 * Declares a per-frame animator that either measures the character's speed or repeats a ratio
 * dictated through the override methods.
 */
#pragma once

#include "game/character/IPlayerMovement.h"

namespace Vormex {
class AnimationApplier;
}  // namespace Vormex

namespace GameCore {

class Controller;
class PlayerView;

/// Feeds the character's smoothed speed to the run animation.
class AnimationControl : public Component, public IPlayerMovementAnimator {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void EnableOverride(float ratio) override { _overrideRatio = ratio; }
    void DisableOverride() override { _overrideRatio.reset(); }

private:
    void OnFrame() override;

    float _maxSpeed = 5;
    Ref<AnimationApplier> _horizontalSpeedAnimation;
    InParents<PlayerView> _character{this};
    InParents<Controller> _controller{this};
    // Not updated during an override, so smoothing resumes from the value it had before.
    Vec3 _smoothedVelocity{0};
    // Being optional, it tells an override of 0 from no override.
    std::optional<float> _overrideRatio;
};

}  // namespace GameCore
