#include "game/character/MovementConfiguration.h"

namespace GameCore {

REGISTER_TYPE(MovementConfiguration);

void MovementConfiguration::Describe(Fields& fields) {
    fields.Optional("movementSpeed", movementSpeed);
    fields.Optional("airControlRate", airControlRate);
    fields.Optional("jumpSpeed", jumpSpeed);
    fields.Optional("jumpDuration", jumpDuration);
    fields.Optional("airFriction", airFriction);
    fields.Optional("groundFriction", groundFriction);
    fields.Optional("gravity", gravity);
    fields.Optional("slideGravity", slideGravity);
    fields.Optional("slopeLimit", slopeLimit);
    fields.Optional("useLocalMomentum", useLocalMomentum);
}

}  // namespace GameCore
