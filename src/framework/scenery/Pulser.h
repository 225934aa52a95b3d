#pragma once

#include <vector>

#include "framework/Framework.h"
#include "framework/animation/AnimationModule.h"

namespace Vormex {

/// An animation that moves a list of objects, and perhaps its own too.
class TargetsAnimationModule : public AnimationModule {
public:
    void Describe(Fields& fields) override;

protected:
    const std::vector<Ref<SceneObject>>& transforms();

private:
    bool _selfTarget = false;
    std::vector<Ref<SceneObject>> _targets;
    std::vector<Ref<SceneObject>> _transforms;
};

/// Makes things throb: each punch adds a step of scale, up to a limit, and the scale sinks back to 1.
class Pulser : public TargetsAnimationModule {
public:
    void Describe(Fields& fields) override;

    void Punch() { SetScale(_currentScale + _zoomDelta); }
    void Animate() override { Punch(); }
    float scale() const { return _currentScale; }
    /// Kept between 1 and the limit.
    void SetScale(float scale);
    float zoomDelta() const { return _zoomDelta; }
    float maxScale() const { return _maxScale; }

    bool isIndependentTweensUpdate = false;

private:
    void OnFrame() override;
    Vec3 ScalePerAxis() const;

    float _zoomDelta = 0;
    float _zoomOutSpeed = 0;
    float _maxScale = 1;
    bool _customAxis = false;
    Vec3 _scaleAxis{1};
    float _currentScale = 1;
};

}  // namespace Vormex
