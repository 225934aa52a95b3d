#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Nothing ever spins a body, so the first two behave alike.
enum class Constraints { None, FreezeRotation, FreezeAll };

/// Moves its object by a velocity, and keeps the solid collider on that object out of other solid colliders. Without
/// gravity, nothing but its own velocity changes its height.
class Rigidbody : public Component {
public:
    void Describe(Fields& fields) override;

    /// Moves at once, sliding along whatever is in the way.
    void Move(const Vec3& offset);
    /// The first collider on its object that is switched on and no trigger, or empty.
    Ref<Collider> SolidCollider() const;

    Vec3 velocity{0};
    bool useGravity = true;
    Constraints constraints = Constraints::None;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 Slide(const Collider& collider, const Vec3& offset);
};

}  // namespace Engine
