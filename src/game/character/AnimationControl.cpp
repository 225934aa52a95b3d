/*
 * Turns the controller's velocity into a ratio from 0 to 1 for the run animation each frame,
 * unless an override supplies the ratio.
 */
#include "game/character/AnimationControl.h"

#include "framework/animation/AnimationApplier.h"
#include "game/Wiring.h"
#include "game/character/PlayerView.h"
#include "game/character/SimpleWalkerController.h"

namespace GameCore {

REGISTER_TYPE(AnimationControl);

namespace {
constexpr float SmoothingFactor = 40;
}  // namespace

void AnimationControl::Describe(Fields& fields) {
    fields.Optional("maxSpeed", _maxSpeed).Positive();
    fields.Required("horizontalSpeedAnimation", _horizontalSpeedAnimation);
}

void AnimationControl::Check(const Checker& check) {
    CheckFound(check, _character);
    CheckFound(check, _controller);
    CheckAnimation(check, *_horizontalSpeedAnimation);
}

void AnimationControl::OnFrame() {
    if (_overrideRatio) {
        _horizontalSpeedAnimation->ApplyFloat(*_overrideRatio);
        return;
    }
    // Drops movement along the character's up axis, so falling or jumping does not count as
    // running.
    const Vec3 velocity = ProjectOnPlane(_controller->GetVelocity(), _character->GetObject()->Up());
    _smoothedVelocity = Lerp(_smoothedVelocity, velocity, SmoothingFactor * Time::Delta());
    // With a maximum of 5, a speed of 2.5 gives 0.5, and 8 is capped at 1.
    _horizontalSpeedAnimation->ApplyFloat(Clamp01(Length(_smoothedVelocity) / _maxSpeed));
}

}  // namespace GameCore
