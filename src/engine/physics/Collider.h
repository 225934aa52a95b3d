#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace Engine {

/// A set of physics layers; in data, a list of the names that Settings/Physics gives them.
struct LayerMask {
    std::uint32_t bits = 0;
};
void ReadValue(const DataNode& node, LayerMask& mask);

/// A shape that blocks bodies and rays or, as a trigger, reports what enters and leaves it to the components on its own
/// object. Data fields: `layer`, `isTrigger`, `center`.
class Collider : public Component {
public:
    bool IsTrigger() const;
    void SetCenter(const Vec3& center);
    /// Also right for a collider that is switched off.
    Bounds WorldBounds() const;
};

class SphereCollider : public Collider {
public:
    float Radius() const;
    void SetRadius(float radius);
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const;
    void SetSize(const Vec3& size);
};

/// Stands along its object's Y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    float Radius() const;
    float Height() const;
    void SetRadius(float radius);
    void SetHeight(float height);
};

}  // namespace Engine
