/*
 * Adds a fixed angle to the location's local rotation when a room is left, turning it at constant
 * speed.
 */
#include "game/passage/RotateLocationFx.h"

#include "engine/tween/Tween.h"

namespace GameCore {

REGISTER_TYPE(RotateLocationFx);

void RotateLocationFx::Describe(Fields& fields) {
    fields.Required("rotateLocation", _rotateLocation);
    fields.Required("rotateAngle", _rotateAngle);
    fields.Required("rotateTime", _rotateTime).AtLeast(0);
}

void RotateLocationFx::OnRoomLeaved() {
    // The steps add up: with 90 degrees on y, finished turns from 0 end at 90, then at 180.
    const Vec3 angles = EulerAngles(_rotateLocation->LocalRotation()) + _rotateAngle;
    Tween::LocalRotate(_rotateLocation, angles, _rotateTime).Ease(Ease::Linear);
}

}  // namespace GameCore
