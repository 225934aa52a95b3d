/*
 * Reads the timing of a fragment's tweens and keeps one of them running at a time.
 */
#include "framework/views/TweenViewFragment.h"

#include "framework/effects/TweenHelperExtensions.h"

namespace Vormex {

REGISTER_TYPE(ZoomViewFragment);

void TweenViewFragment::Describe(Fields& fields) {
    // When true, duration and ease serve both directions and the four in and out fields are
    // ignored.
    fields.Optional("sameValues", _sameValues);
    fields.Optional("duration", _duration).AtLeast(0);
    fields.Optional("ease", _ease);
    fields.Optional("inDuration", _inDuration).AtLeast(0);
    fields.Optional("inEase", _inEase);
    fields.Optional("outDuration", _outDuration).AtLeast(0);
    fields.Optional("outEase", _outEase);
}

void TweenViewFragment::Play(Tween tween) {
    // Killed first, so that a Hide during a Show does not leave two tweens pulling at the object.
    _running.Kill();
    _running = TweenHelperExtensions::ConfigureWithId(tween, GetObject(), GetObject());
}

}  // namespace Vormex
