#pragma once

#include "framework/effects/TweenAnimation.h"

namespace Vormex {

/// Scales its object in, and then loops that or, if asked, scales it away again.
class ZoomAnimation : public TransformAnimation {
public:
    using TransformAnimation::Animate;

    void Describe(Fields& fields) override;
    void Prepare(Ref<SceneObject> source) override { source->SetLocalScale(_startScale); }
    /// A loop has neither the delay nor the hiding.
    Tween Animate(Ref<SceneObject> source) override;

private:
    Vec3 _startScale{0};
    Vec3 _endScale{1};
    Ease _ease = Ease::OutBack;
    float _duration = 1;
    float _delay = 0;
    bool _autoHide = false;
    bool _loop = false;
    int _loopsCount = Endless;
    LoopType _loopType = LoopType::Restart;
    float _autoHideDelay = 0;
    Ease _hideEase = Ease::InBack;
    bool _independentUpdate = false;
};

/// Punches the scale of its object.
class ZoomPunchAnimation : public TransformAnimation {
public:
    void Describe(Fields& fields) override;
    Tween Animate() override;
    void Prepare(Ref<SceneObject> source) override { source->SetLocalScale(1); }
    Tween Animate(Ref<SceneObject> source) override;

private:
    Vec3 _punch{0};
    float _duration = 1;
    bool _looped = false;
    int _loops = Endless;
};

}  // namespace Vormex
