/*
 * Holds the settings of a canvas group's fade and plugs them into TweenAnimation: Prepare sets the
 * starting alpha, and Animate builds the tween toward the end value.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "framework/effects/TweenAnimation.h"

namespace Vormex {

/// Fades a canvas group, once or to and fro without end.
class AlphaAnimation : public TweenAnimation<CanvasGroup> {
public:
    void Describe(Fields& fields) override;

    Tween Animate() override { return Animate(_canvasGroup); }
    void Prepare(Ref<CanvasGroup> source) override { source->alpha = _startValue; }
    Tween Animate(Ref<CanvasGroup> source) override;

protected:
    // Returns to the start value, not to whatever alpha the group had before; with the defaults
    // that is 0, fully transparent.
    void OnRestore() override { Prepare(_canvasGroup); }

private:
    Ref<CanvasGroup> _canvasGroup;
    float _startValue = 0;
    float _endValue = 1;
    float _duration = 0.5f;
    float _delay = 0;
    Ease _easing = DefaultEase;
    bool _loop = false;
    bool _independentUpdate = false;
};

}  // namespace Vormex
