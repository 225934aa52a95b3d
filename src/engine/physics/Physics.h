#pragma once

#include "engine/physics/Collider.h"

/// Questions about the solid colliders, as their transforms stand now. Triggers never count.
namespace Engine::Physics {

/// A collider that the ray starts inside does not stop it.
bool Raycast(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers);

}  // namespace Engine::Physics
