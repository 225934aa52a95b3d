/*
 * Reads the settings of a canvas group's fade and builds the tween from them.
 */
#include "framework/effects/AlphaAnimation.h"

#include "engine/ui/UiTweens.h"

namespace Vormex {

REGISTER_TYPE(AlphaAnimation);

void AlphaAnimation::Describe(Fields& fields) {
    TweenAnimation::Describe(fields);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("startValue", _startValue).Within(0, 1);
    fields.Optional("endValue", _endValue).Within(0, 1);
    fields.Optional("duration", _duration).AtLeast(0);
    fields.Optional("delay", _delay).AtLeast(0);
    fields.Optional("easing", _easing);
    fields.Optional("loop", _loop);
    fields.Optional("independentUpdate", _independentUpdate);
}

Tween AlphaAnimation::Animate(Ref<CanvasGroup> source) {
    // The tween below is given the end value but not the start, which reaches a group through
    // Prepare.
    Restore();
    // Yoyo reverses every other loop: from 0 to 1, then 1 to 0. Without looping it plays once and
    // stays at the end value.
    return UiTween::Fade(source, _endValue, _duration)
        .Unscaled(_independentUpdate)
        .Ease(_easing)
        .Delay(_delay)
        .Loops(_loop ? Endless : 1, LoopType::Yoyo);
}

}  // namespace Vormex
