/*
 * Eases one piece toward its target every frame, in the space of its parent.
 */
#include "game/weapons/WeaponLookAt.h"

#include "framework/helpers/VectorExtensions.h"

namespace GameCore {

REGISTER_TYPE(WeaponLookAt);

void WeaponLookAt::Describe(Fields& fields) {
    fields.Required("lookAtTarget", _lookAtTarget);
    fields.Required("lookAtSpeed", _lookAtSpeed).AtLeast(0);
}

void WeaponLookAt::OnFrame() {
    SceneObject& piece = *GetObject();
    const Quat parent = piece.Parent() ? piece.Parent()->Rotation() : NoRotation;
    // The look rotation is in world space but is applied locally, so the parent's share is taken
    // out: a look of 120 degrees under a parent turned by 90 about the same axis leaves 30.
    const Quat look = glm::conjugate(parent) * LookRotation(_lookAtTarget->Position() - piece.Position());
    const Quat tilt = VectorExtensions::Multiply(look, Axis::Right);
    // The step is a share of what remains: a speed of 5 at 0.02 seconds a frame covers a tenth of
    // it, so the piece slows as it gets near.
    piece.SetLocalRotation(Lerp(piece.LocalRotation(), tilt, _lookAtSpeed * Time::Delta()));
}

}  // namespace GameCore
