#pragma once

#include <variant>

#include "engine/core/Math.h"

namespace Engine {

/// Everything within a radius of a line segment. A sphere is one whose ends are the same point.
struct Capsule {
    Vec3 start{0};
    Vec3 end{0};
    float radius = 0;
};

/// A box that may be turned any way.
struct Box {
    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 halfSize{0};

    /// Half its length as measured along a unit direction.
    float Reach(const Vec3& direction) const { return Dot(glm::abs(direction * axes), halfSize); }
};

/// The space that a collider takes up in the world.
using Shape = std::variant<Capsule, Box>;

Bounds BoundsOf(const Shape& shape);
/// A capsule as it is; for a box, the largest upright capsule inside it.
Capsule InnerCapsule(const Shape& shape);

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}
bool Overlap(const Shape& a, const Shape& b);

/// Which ways a capsule may be moved to get it out of something.
enum class Escape { AnyWay, Sideways };

/// The shortest move that takes the capsule out of the solid; zero when it is outside or has no way out.
Vec3 WayOut(const Capsule& capsule, const Shape& solid, Escape escape);

}  // namespace Engine
