/*
 * Builds the scale tweens of two animations, while the base class restores the object and starts
 * them on enabling. A zoom is either a loop or a sequence of delay, zoom and optional hiding.
 */
#include "framework/effects/ZoomAnimations.h"

namespace Vormex {

REGISTER_TYPE(ZoomAnimation);
REGISTER_TYPE(ZoomPunchAnimation);

void ZoomAnimation::Describe(Fields& fields) {
    TransformAnimation::Describe(fields);
    fields.Optional("startScale", _startScale);
    fields.Optional("endScale", _endScale);
    fields.Optional("ease", _ease);
    fields.Optional("duration", _duration).AtLeast(0);
    fields.Optional("delay", _delay).AtLeast(0);
    fields.Optional("autoHide", _autoHide);
    fields.Optional("loop", _loop);
    fields.Optional("loopsCount", _loopsCount).AtLeast(Endless);
    fields.Optional("loopType", _loopType);
    fields.Optional("autoHideDelay", _autoHideDelay).AtLeast(0);
    fields.Optional("hideEase", _hideEase);
    fields.Optional("independentUpdate", _independentUpdate);
}

// Sets no starting scale itself, so Prepare has to come first; OnEnable sees to that through
// Restore.
Tween ZoomAnimation::Animate(Ref<SceneObject> source) {
    const Tween zoom = Tween::Scale(source, _endScale, _duration).Ease(_ease);
    if (_loop) return zoom.Loops(_loopsCount, _loopType).Unscaled(_independentUpdate);

    const Tween sequence = Tween::Sequence(source).Unscaled(_independentUpdate).AppendInterval(_delay).Append(zoom);
    if (_autoHide) {
        // The hiding takes _duration again: with a delay of 0.5, a duration of 1 and a hide delay
        // of 2, the whole lasts 4.5 seconds.
        sequence.AppendInterval(_autoHideDelay).Append(Tween::Scale(source, _startScale, _duration).Ease(_hideEase));
    }
    return sequence;
}

void ZoomPunchAnimation::Describe(Fields& fields) {
    TransformAnimation::Describe(fields);
    fields.Required("punch", _punch);
    fields.Optional("duration", _duration).AtLeast(0);
    fields.Optional("looped", _looped);
    fields.Optional("loops", _loops).AtLeast(Endless);
}

Tween ZoomPunchAnimation::Animate() {
    // For direct calls: kills the tween that OnEnable started and resets the scale to 1, so that
    // the punch doesn't start from a distorted scale.
    Restore();
    return Animate(GetObject());
}

Tween ZoomPunchAnimation::Animate(Ref<SceneObject> source) {
    constexpr int Vibrato = 2;
    return Tween::PunchScale(source, _punch, _duration, Vibrato).Loops(_looped ? _loops : 1);
}

}  // namespace Vormex
