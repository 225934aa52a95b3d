#pragma once

#include "engine/physics/Shape.h"

namespace Engine {

/// A point as seen from above: its X and Z.
inline Vec2 FromAbove(const Vec3& point) {
    return {point.x, point.z};
}
inline Vec3 AtHeight(Vec2 point, float height) {
    return {point.x, height, point.y};
}
/// The vector turned by the angle that takes the X axis to the unit vector `turn`.
inline Vec2 Turned(Vec2 vector, Vec2 turn) {
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}
inline Vec2 DirectionOr(Vec2 vector, Vec2 fallback) {
    constexpr float Shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > Shortest ? vector / length : fallback;
}

/// A position and a turn on the ground.
struct FlatPose {
    Vec2 origin{0};
    Vec2 right{1, 0};

    Vec2 ToLocal(Vec2 point) const { return DirectionToLocal(point - origin); }
    Vec2 ToWorld(Vec2 point) const { return origin + DirectionToWorld(point); }
    Vec2 DirectionToLocal(Vec2 direction) const { return Turned(direction, {right.x, -right.y}); }
    Vec2 DirectionToWorld(Vec2 direction) const { return Turned(direction, right); }
    bool operator==(const FlatPose&) const = default;
};

/// The ground that a solid covers: a rectangle, grown all round by a radius.
struct Footprint {
    static Footprint Of(const Shape& shape);

    /// Negative inside.
    float DistanceTo(Vec2 point) const {
        const Vec2 beyond = glm::abs(pose.ToLocal(point)) - halfSize;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    }
    /// The direction in which that distance grows.
    Vec2 Outward(Vec2 point) const;
    /// Half the size of the rectangle along the axes that holds it.
    Vec2 Reach() const;

    FlatPose pose;
    Vec2 halfSize{0};
    float radius = 0;
};

}  // namespace Engine
