/*
 * Moves an object to a humanoid bone late in each frame, after resolving the bone through the
 * animator linker. The base class copies the position, and the derived class overrides Follow to
 * copy the rotation as well.
 */
#include "framework/animation/BoneLinker.h"

namespace Vormex {

REGISTER_TYPE(BoneLinkerWithoutRotation);
REGISTER_TYPE(BoneLinker);

void BoneLinkerWithoutRotation::Describe(Fields& fields) {
    fields.Required("animatorLinker", _animatorLinker);
    fields.Required("boneToLink", _boneToLink);
}

void BoneLinkerWithoutRotation::OnLateFrame() {
    // The animator may appear only later, so the lookup is repeated until it yields a bone. After
    // that the bone is kept and the animator is not asked again.
    if (!_targetBone && _animatorLinker->animator()) _targetBone = _animatorLinker->animator()->Bone(_boneToLink);
    if (_targetBone) Follow(*_targetBone);
}

void BoneLinkerWithoutRotation::Follow(const SceneObject& bone) {
    GetObject()->SetPosition(bone.Position());
}

void BoneLinker::Follow(const SceneObject& bone) {
    BoneLinkerWithoutRotation::Follow(bone);
    GetObject()->SetRotation(bone.Rotation());
}

}  // namespace Vormex
