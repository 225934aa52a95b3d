#pragma once

#include "engine/tween/Tween.h"
#include "framework/scenery/Pulser.h"

namespace Vormex {

/// Tilts its targets one way, and the other way at the next punch.
class RotatePuncher : public TargetsAnimationModule {
public:
    void Describe(Fields& fields) override;

    void Punch();
    void Animate() override { Punch(); }
    float rotation() const { return _currentRotation; }
    /// Kept within the punch's angle either way.
    void SetRotation(float degrees);
    /// Turns every target to the current angle.
    Tween Rotate();

private:
    float _rotateDelta = 0;
    Vec3 _rotateAxis = Axis::Forward;
    float _rotateDuration = 0;
    float _currentRotation = 0;
    Tween _currentSequence;
};

}  // namespace Vormex
