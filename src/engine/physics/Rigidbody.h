#pragma once

#include "engine/Engine.h"

namespace Engine {

enum class Constraints { None, FreezeRotation, FreezeAll };

/// Moves its object by a velocity, and keeps the solid collider on that object out of other solid colliders.
class Rigidbody : public Component {
public:
    Vec3 velocity{0};
    bool useGravity = true;
    Constraints constraints = Constraints::None;
};

}  // namespace Engine
