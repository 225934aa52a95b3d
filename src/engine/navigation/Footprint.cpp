/*
 * Reduces a capsule or box to the rounded rectangle it covers from above, and answers which way
 * leads out of it and how far it extends.
 */
#include "engine/navigation/Footprint.h"

namespace Engine {

Footprint Footprint::Of(const Shape& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) {
        const Vec2 toEnd = FromAbove(capsule->end - capsule->start) / 2.0f;
        // An upright capsule has no direction from above; it falls back to X and becomes a circle.
        const FlatPose pose{FromAbove(capsule->start) + toEnd, DirectionOr(toEnd, {1, 0})};
        return {pose, {glm::length(toEnd), 0}, capsule->radius};
    }
    const Box& box = std::get<Box>(shape);
    // The more level of the two axes gives the heading, since an upright one would shrink to
    // nothing from above.
    const Vec3& levelAxis = box.axes[std::abs(box.axes[0].y) <= std::abs(box.axes[2].y) ? 0 : 2];
    const FlatPose pose{FromAbove(box.center), DirectionOr(FromAbove(levelAxis), {1, 0})};
    return {pose, {box.Reach(AtHeight(pose.right, 0)), box.Reach(AtHeight(pose.DirectionToWorld({0, 1}), 0))}};
}

Vec2 Footprint::Outward(Vec2 point) const {
    const Vec2 local = pose.ToLocal(point);
    const Vec2 beyond = glm::abs(local) - halfSize;
    // Inside, the nearest side decides: beyond (-0.2, -1) leads out along X.
    const Vec2 away = DirectionOr(glm::max(beyond, 0.0f), beyond.x > beyond.y ? Vec2(1, 0) : Vec2(0, 1));
    return pose.DirectionToWorld({std::copysign(away.x, local.x), std::copysign(away.y, local.y)});
}

Vec2 Footprint::Reach() const {
    const Vec2 axis = glm::abs(pose.right);
    return axis * halfSize.x + Vec2(axis.y, axis.x) * halfSize.y + radius;
}

}  // namespace Engine
