#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// Spins an object about its own axes.
class SimpleRotator : public Component {
public:
    void Describe(Fields& fields) override;
    void SetSpeedMultiplier(float value) { _speedMultiplier = value; }

private:
    void OnFrame() override;

    Ref<SceneObject> _target;
    float _rotateSpeed = 0;
    Vec3 _rotateAxis = Axis::Up;
    bool _unscaledTime = false;
    float _speedMultiplier = 1;
};

}  // namespace Vormex
