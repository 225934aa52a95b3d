/*
 * Each punch chooses an angle, and SetRotation clamps it and replaces the running tween with one
 * that turns the targets there. They stay tilted until the next punch or SetRotation call.
 */
#include "framework/scenery/RotatePuncher.h"

#include "framework/configs/Tuning.h"

namespace Vormex {

REGISTER_TYPE(RotatePuncher);

void RotatePuncher::Describe(Fields& fields) {
    TargetsAnimationModule::Describe(fields);
    fields.Required("rotateDelta", _rotateDelta).Within(-Tuning::FastestTurn, Tuning::FastestTurn);
    fields.Optional("rotateAxis", _rotateAxis);
    fields.Required("rotateDuration", _rotateDuration).AtLeast(0);
}

void RotatePuncher::Punch() {
    // From rest at 0, a rotateDelta of 15 gives -15, then 15, then -15; a rotateDelta of -15 gives
    // the same.
    SetRotation(std::abs(_rotateDelta) * (_currentRotation < 0 ? 1.0f : -1.0f));
}

void RotatePuncher::SetRotation(float degrees) {
    _currentRotation = Clamp(degrees, -std::abs(_rotateDelta), std::abs(_rotateDelta));
    // Left alive, the old sequence would go on turning the same targets towards its own angle.
    _currentSequence.Kill();
    _currentSequence = Rotate();
}

Tween RotatePuncher::Rotate() {
    const Tween sequence = Tween::Sequence(this);
    for (const Ref<SceneObject>& target : transforms()) {
        sequence.Join(Tween::LocalRotate(target, _rotateAxis * _currentRotation, _rotateDuration));
    }
    return sequence;
}

}  // namespace Vormex
