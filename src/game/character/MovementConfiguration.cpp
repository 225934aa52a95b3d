/*
 * Binds the walker's tuning values to named optional fields and gives each number the range it
 * must lie in, so that the code reading the configuration can work with bounded values.
 */
#include "game/character/MovementConfiguration.h"

#include "framework/configs/Tuning.h"

namespace GameCore {

REGISTER_TYPE(MovementConfiguration);

void MovementConfiguration::Describe(Fields& fields) {
    fields.Optional("movementSpeed", movementSpeed).Within(0, Tuning::FastestWalk);
    fields.Optional("airControlRate", airControlRate).Within(0, 1);
    fields.Optional("jumpSpeed", jumpSpeed).Within(0, Tuning::FastestShot);
    fields.Optional("jumpDuration", jumpDuration).Within(0, Tuning::LongestWait);
    fields.Optional("airFriction", airFriction).Within(0, Tuning::MostPoints);
    fields.Optional("groundFriction", groundFriction).Within(0, Tuning::MostPoints);
    // Both gravity values accept either sign, with limits symmetrical around zero.
    fields.Optional("gravity", gravity).Within(-Tuning::HeaviestFall, Tuning::HeaviestFall);
    fields.Optional("slideGravity", slideGravity).Within(-Tuning::HeaviestFall, Tuning::HeaviestFall);
    // The range spans the slopes from level floor to vertical wall in degrees.
    fields.Optional("slopeLimit", slopeLimit).Within(0, 90);
    fields.Optional("useLocalMomentum", useLocalMomentum);
}

}  // namespace GameCore
