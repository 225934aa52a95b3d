#pragma once

#include "framework/animation/AnimatorLinker.h"

namespace Vormex {

/// Keeps its object at a bone of a figure.
class BoneLinkerWithoutRotation : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void Follow(const SceneObject& bone);

private:
    void OnLateFrame() override;

    Ref<AnimatorLinker> _animatorLinker;
    HumanoidBone _boneToLink = HumanoidBone::Hips;
    Ref<SceneObject> _targetBone;
};

/// Keeps its object at a bone of a figure, and turns it with the bone.
class BoneLinker : public BoneLinkerWithoutRotation {
protected:
    void Follow(const SceneObject& bone) override;
};

}  // namespace Vormex
