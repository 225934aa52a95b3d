#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/Framework.h"

namespace Vormex {

/// What the tutorial hands share: a hand that presses down over a flashing circle, and a fade of the whole.
class TappingHand : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    Ref<RectTransform> rectTransform() const { return _rect; }
    Ref<CanvasGroup> canvasGroup() const { return _canvasGroup; }

    Tween Press();
    Tween Repel();
    Tween Show() { return Fade(1); }
    Tween Hide() { return Fade(0); }
    virtual void ResetToDefault();

protected:
    void OnDisable() override { ResetToDefault(); }
    virtual bool runsUnscaled() const { return false; }
    /// Makes the tween a part of this hand's gesture, which the next gesture or a reset ends.
    Tween Own(Tween tween);

private:
    Tween Fade(float alpha);

    Ref<RectTransform> _hand;
    Ref<RectTransform> _circle;
    Ref<CanvasGroup> _circleCanvasGroup;
    float _clickDelay = 0;
    float _clickDuration = 0;
    float _repelDuration = 0;
    OnSelf<RectTransform> _rect{this};
    OnSelf<CanvasGroup> _canvasGroup{this};
};

/// A hand that taps in place to show where to press.
class HandPointer : public TappingHand {
public:
    void Describe(Fields& fields) override;
    Tween StartClicking(int loops = Endless);

    /// Whether it goes on while the game is paused.
    bool isIndependentUpdate = false;

protected:
    void OnEnable() override;
    bool runsUnscaled() const override { return isIndependentUpdate; }

private:
    bool _startClickingOnStart = false;
};

/// A hand that presses, drags and comes back, to show a swipe.
class HandPointerSlider : public TappingHand {
public:
    void Describe(Fields& fields) override;

    Tween StartSliding(int loops = Endless);
    Tween Slide();
    Tween SlideBack();
    void ResetToDefault() override;

protected:
    void OnEnable() override;

private:
    bool _startSlidingOnStart = false;
    Vec3 _startLocalPos{0};
    Vec3 _endLocalPos{0};
    float _moveDuration = 0;
    float _moveBackDuration = 0;
};

}  // namespace Vormex
