#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/effects/TweenAnimation.h"

namespace Vormex {

/// What the two local moves share: how far, how long and how eased.
class OffsetAnimation : public TransformAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    /// A move to that far from the origin.
    Tween MoveFrom(Ref<SceneObject> source, const Vec3& origin) const;

private:
    Vec3 _positionDelta{0};
    float _moveTime = 0;
    float _delay = 0;
    Ease _ease = DefaultEase;
};

/// Slides its object from a fixed local position.
class LocalMoveAnimation : public OffsetAnimation {
public:
    using OffsetAnimation::Animate;

    void Describe(Fields& fields) override;
    void Prepare(Ref<SceneObject> source) override { source->SetLocalPosition(_startPosition); }
    Tween Animate(Ref<SceneObject> source) override { return MoveFrom(source, _startPosition); }

private:
    Vec3 _startPosition{0};
};

/// Bobs its object without end, from wherever it stands when it is switched on.
class LoopedLocalMoveAnimation : public OffsetAnimation {
public:
    using OffsetAnimation::Animate;

    void Prepare(Ref<SceneObject> /*source*/) override {}
    Tween Animate(Ref<SceneObject> source) override;
};

/// Slides a piece of UI into its place when it is switched on.
class RectTransformMoveAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _startAnchoredPosition{0};
    bool _endPositionAtStart = true;
    Vec2 _endAnchoredPosition{0};
    float _duration = 0;
    Ease _ease = DefaultEase;
    Vec2 _destination{0};
    OnSelf<RectTransform> _rectTransform{this};
    Tween _tween;
};

/// Turns its object from one local rotation to another when it is switched on.
class RotateAnimation : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _rotateTween.Kill(); }

private:
    Vec3 _startRotate{0};
    Vec3 _endRotate{0};
    float _duration = 0;
    Ease _ease = DefaultEase;
    Tween _rotateTween;
};

}  // namespace Vormex
