#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// The ranges from which an object's even scale and its rotation are drawn.
class RandomPose : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void ApplyTo(SceneObject& object) const;

private:
    Vec2 _scaleRange{1};
    Vec3 _rotationMin{0};
    Vec3 _rotationMax{0};
};

/// Gives its object a random size and rotation at its first frame.
class TransformRandomizer : public RandomPose {
protected:
    void OnFirstFrame() override { ApplyTo(*GetObject()); }
};

/// Gives another object a random size and rotation on request.
class TransformEditorRandomizer : public RandomPose {
public:
    void Describe(Fields& fields) override;
    void Randomize() { ApplyTo(*_target); }

private:
    Ref<SceneObject> _target;
};

}  // namespace Vormex
