/*
 * Builds looping tutorial gestures from short tweens. Press and Repel form a tap, and the slider
 * puts a move after each of them. Own tags these tweens with the hand, so that one Kill by that
 * tag ends the gesture. Enabling the object can start the loop, and disabling it ends the loop and
 * puts the parts back at rest.
 */
#include "framework/pointers/HandPointer.h"

#include "engine/ui/UiTweens.h"

namespace Vormex {
namespace {

// An offset from the hand's rest at (0, 0), to which Repel returns it.
constexpr Vec2 PressedPosition{-1.5f, 4.5f};
constexpr Vec3 PressedScale{1, 0.8f, 1};
constexpr float CircleScale = 2;
constexpr float FadeSeconds = 0.35f;
constexpr Ease GestureEase = Ease::InOutSine;

}  // namespace

REGISTER_TYPE(HandPointer);
REGISTER_TYPE(HandPointerSlider);

void TappingHand::Describe(Fields& fields) {
    fields.Required("hand", _hand);
    fields.Required("circle", _circle);
    fields.Required("circleCanvasGroup", _circleCanvasGroup);
    fields.Required("clickDelay", _clickDelay).AtLeast(0);
    fields.Required("clickDuration", _clickDuration).Positive();
    fields.Required("repelDuration", _repelDuration).AtLeast(0);
}

void TappingHand::Check(const Checker& check) {
    check.That(_canvasGroup.Get(), "a hand needs a CanvasGroup on the same object");
}

// Waits out the delay, then moves the hand, squeezes it, and grows and lights the circle, all at
// the same time. With a delay of 1 and a click of 0.3, the sequence lasts 1.3 seconds.
Tween TappingHand::Press() {
    // Runs when the gesture is built, not at each loop; in a loop it is Repel that shrinks the
    // circle back to 0.
    _circle->GetObject()->SetLocalScale(0);
    Tween::Kill(this);
    // The lambda is copied into its own completion callback, because this local is gone by the
    // time the fade ends. The fade-out therefore starts apart from the sequence and overlaps
    // whatever comes after the press.
    const auto fadeCircle = [this](float alpha) {
        return UiTween::Fade(_circleCanvasGroup, alpha, _clickDuration).Ease(GestureEase);
    };
    return Own(Tween::Sequence(GetObject())
                   .AppendInterval(_clickDelay)
                   .Append(UiTween::AnchoredMove(_hand, PressedPosition, _clickDuration).Ease(GestureEase))
                   .Join(Tween::Scale(_circle->GetObject(), CircleScale, _clickDuration).Ease(GestureEase))
                   .Join(Tween::Scale(_hand->GetObject(), PressedScale, _clickDuration).Ease(GestureEase))
                   .Join(fadeCircle(1).OnComplete([fadeCircle] { fadeCircle(0); })));
}

Tween TappingHand::Repel() {
    Tween::Kill(this);
    return Own(Tween::Sequence(GetObject())
                   .Append(UiTween::AnchoredMove(_hand, Vec2(0), _repelDuration).Ease(GestureEase))
                   .Join(Tween::Scale(_hand->GetObject(), 1, _repelDuration).Ease(GestureEase))
                   .Join(Tween::Scale(_circle->GetObject(), 0, _repelDuration).Ease(GestureEase)));
}

void TappingHand::ResetToDefault() {
    // The tweens end first; a running one would overwrite the rest values set below.
    Tween::Kill(this);
    // The circle's fade-out is not a part of the gesture, and would light the circle again.
    Tween::Kill(_circleCanvasGroup);
    _circle->GetObject()->SetLocalScale(0);
    _circleCanvasGroup->alpha = 0;
    _hand->SetAnchoredPosition(Vec2(0));
    _hand->GetObject()->SetLocalScale(1);
}

// Asks runsUnscaled() when the tween is built, so changing isIndependentUpdate affects later
// gestures, not the one already running.
Tween TappingHand::Own(Tween tween) {
    return tween.Id(this).Link(this).Unscaled(runsUnscaled());
}

Tween TappingHand::Fade(float alpha) {
    // The canvas group serves as the tag here instead of the hand, so showing or hiding replaces
    // only an earlier fade and leaves the gesture running.
    Tween::Kill(_canvasGroup);
    return UiTween::Fade(_canvasGroup, alpha, FadeSeconds).Id(_canvasGroup).Unscaled(runsUnscaled());
}

void HandPointer::Describe(Fields& fields) {
    TappingHand::Describe(fields);
    fields.Optional("startClickingOnStart", _startClickingOnStart);
    fields.Optional("isIndependentUpdate", isIndependentUpdate);
}

void HandPointer::OnEnable() {
    if (_startClickingOnStart) StartClicking();
}

// One loop lasts the delay, the click and the repel together: 0.5, 0.3 and 0.2 make one second.
Tween HandPointer::StartClicking(int loops) {
    return Own(Tween::Sequence(GetObject()).Append(Press()).Append(Repel()).Loops(loops));
}

void HandPointerSlider::Describe(Fields& fields) {
    TappingHand::Describe(fields);
    fields.Optional("startSlidingOnStart", _startSlidingOnStart);
    fields.Required("startLocalPos", _startLocalPos);
    fields.Required("endLocalPos", _endLocalPos);
    fields.Required("moveDuration", _moveDuration).AtLeast(0);
    fields.Required("moveBackDuration", _moveBackDuration).AtLeast(0);
}

void HandPointerSlider::OnEnable() {
    if (_startSlidingOnStart) StartSliding();
}

// Drags while pressed and travels back after the release. SlideBack ends at the start position, so
// every loop begins where the first did.
Tween HandPointerSlider::StartSliding(int loops) {
    GetObject()->SetLocalPosition(_startLocalPos);
    return Own(
        Tween::Sequence(GetObject()).Append(Press()).Append(Slide()).Append(Repel()).Append(SlideBack()).Loops(loops));
}

Tween HandPointerSlider::Slide() {
    return Own(Tween::LocalMove(GetObject(), _endLocalPos, _moveDuration).Ease(GestureEase));
}

Tween HandPointerSlider::SlideBack() {
    return Own(Tween::LocalMove(GetObject(), _startLocalPos, _moveBackDuration).Ease(Ease::Linear));
}

void HandPointerSlider::ResetToDefault() {
    // Comes first because it ends the running move, which would otherwise carry the hand away from
    // the start position again.
    TappingHand::ResetToDefault();
    GetObject()->SetLocalPosition(_startLocalPos);
}

}  // namespace Vormex
