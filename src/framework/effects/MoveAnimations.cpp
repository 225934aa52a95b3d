/*
 * Turns configured offsets, durations and eases into tweens for scene objects and UI rects. The
 * two local moves build theirs in MoveFrom and leave the starting and killing to the base
 * animation, while the UI move and the rotation start their own in OnEnable and kill it in
 * OnDisable.
 */
#include "framework/effects/MoveAnimations.h"

#include "engine/ui/UiTweens.h"

namespace Vormex {

REGISTER_TYPE(LocalMoveAnimation);
REGISTER_TYPE(LoopedLocalMoveAnimation);
REGISTER_TYPE(RectTransformMoveAnimation);
REGISTER_TYPE(RotateAnimation);

void OffsetAnimation::Describe(Fields& fields) {
    TransformAnimation::Describe(fields);
    fields.Required("positionDelta", _positionDelta);
    fields.Required("moveTime", _moveTime).Positive();
    fields.Optional("delay", _delay).AtLeast(0);
    fields.Optional("ease", _ease);
}

Tween OffsetAnimation::MoveFrom(Ref<SceneObject> source, const Vec3& origin) const {
    return Tween::LocalMove(source, origin + _positionDelta, _moveTime).Ease(_ease).Delay(_delay);
}

void LocalMoveAnimation::Describe(Fields& fields) {
    OffsetAnimation::Describe(fields);
    fields.Optional("startPosition", _startPosition);
}

// The origin is zero because Relative makes the end an offset from where the object stands. With a
// delta of (0, 2, 0), an object at y 5 swings between 5 and 7.
Tween LoopedLocalMoveAnimation::Animate(Ref<SceneObject> source) {
    return MoveFrom(source, Vec3(0)).Relative().Loops(Endless, LoopType::Yoyo);
}

void RectTransformMoveAnimation::Describe(Fields& fields) {
    fields.Required("startAnchoredPosition", _startAnchoredPosition);
    fields.Optional("endPositionAtStart", _endPositionAtStart);
    fields.Optional("endAnchoredPosition", _endAnchoredPosition);
    fields.Required("duration", _duration).AtLeast(0);
    fields.Optional("ease", _ease);
}

void RectTransformMoveAnimation::Check(const Checker& check) {
    check.That(bool(_rectTransform), "a RectTransformMoveAnimation needs a RectTransform on its object");
}

void RectTransformMoveAnimation::OnCreate() {
    // The rect's own place has to be read here, before OnEnable moves it to the start; read later,
    // it would give the start itself and the slide would go nowhere.
    _destination = _endPositionAtStart ? _rectTransform->AnchoredPosition() : _endAnchoredPosition;
}

void RectTransformMoveAnimation::OnEnable() {
    _rectTransform->SetAnchoredPosition(_startAnchoredPosition);
    _tween = UiTween::AnchoredMove(_rectTransform, _destination, _duration).Ease(_ease);
}

void RectTransformMoveAnimation::OnDisable() {
    // Killed first, so that no further step moves the rect once it is back at its start.
    _tween.Kill();
    _rectTransform->SetAnchoredPosition(_startAnchoredPosition);
}

void RotateAnimation::Describe(Fields& fields) {
    fields.Optional("startRotate", _startRotate);
    fields.Optional("endRotate", _endRotate);
    fields.Required("duration", _duration).AtLeast(0);
    fields.Optional("ease", _ease);
}

void RotateAnimation::OnEnable() {
    GetObject()->SetLocalRotation(Euler(_startRotate));
    _rotateTween = Tween::LocalRotate(GetObject(), _endRotate, _duration).Ease(_ease);
}

}  // namespace Vormex
