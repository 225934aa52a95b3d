/*
 * Turns a target on every frame by an angle in proportion to the time passed.
 */
#include "framework/scenery/SimpleRotator.h"

#include "framework/configs/Tuning.h"

namespace Vormex {

REGISTER_TYPE(SimpleRotator);

void SimpleRotator::Describe(Fields& fields) {
    fields.Required("target", _target);
    fields.Required("rotateSpeed", _rotateSpeed).Within(-Tuning::FastestTurn, Tuning::FastestTurn);
    fields.Optional("rotateAxis", _rotateAxis);
    fields.Optional("unscaledTime", _unscaledTime);
    fields.Optional("speedMultiplier", _speedMultiplier).Within(-Tuning::LargestFactor, Tuning::LargestFactor);
}

void SimpleRotator::OnFrame() {
    // At speed 90 and multiplier 2, a frame of 0.02 seconds gives 3.6 degrees.
    const float degrees = _rotateSpeed * _speedMultiplier * (_unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // The step is the right-hand factor, so it turns about the target's own axes as they stand
    // now.
    _target->SetLocalRotation(_target->LocalRotation() * Euler(_rotateAxis * degrees));
}

}  // namespace Vormex
