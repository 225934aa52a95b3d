/*
 * Answers whether two shapes overlap, what bounds they fill and how a capsule gets out of a solid.
 * Capsules are treated as a segment with a radius: GapBetween finds the shortest line from the
 * other core to that segment, and Touch compares it with the radii. Two boxes go through
 * BoxesOverlap instead. WayOut builds on the same gap, and falls back on WayOutOfCore when a
 * segment is inside a box and the gap has no direction.
 */
#include "engine/physics/Shape.h"

#include <limits>

namespace Engine {
namespace {

// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float Tiny = 1e-10f;

/// The shortest line from a shape's core (a box, or a capsule's segment) to a capsule's segment, and the length below
/// which the two touch.
struct Gap {
    Vec3 offset;
    float touching;
};

float NearestFraction(const Vec3& point, const Vec3& start, const Vec3& span) {
    const float lengthSquared = SqrLength(span);
    // How far along the span the nearest point lies, from 0 to 1: with a span of 4, a point 1
    // along gives 4 / 16 = 0.25. A ball's span has no length and gives 0, which avoids dividing by
    // zero.
    return lengthSquared > Tiny ? Clamp01(Dot(point - start, span) / lengthSquared) : 0;
}

Gap GapBetween(const Capsule& capsule, const Capsule& other) {
    const Vec3 span = capsule.end - capsule.start;
    const Vec3 otherSpan = other.end - other.start;
    const Vec3 normal = glm::cross(span, otherSpan);
    const float skew = SqrLength(normal);
    // Where the two endless lines come closest, as a fraction of span. Parallel lines have no such
    // place, so the start serves as the guess.
    const float crossing = skew > Tiny ? Dot(glm::cross(other.start - capsule.start, otherSpan), normal) / skew : 0;

    const Vec3 guess = capsule.start + span * Clamp01(crossing);
    const Vec3 onOther = other.start + otherSpan * NearestFraction(guess, other.start, otherSpan);
    // Going back from the other segment corrects the guess where either end cut it off.
    const Vec3 onCapsule = capsule.start + span * NearestFraction(onOther, capsule.start, span);
    return {onCapsule - onOther, capsule.radius + other.radius};
}

Gap GapBetween(const Capsule& capsule, const Box& box) {
    constexpr int Halvings = 18;

    // A vector times the axes turns it into the box's own frame, where clamping finds the nearest
    // point; the return turns the offset back.
    const Vec3 start = (capsule.start - box.center) * box.axes;
    const Vec3 span = (capsule.end - capsule.start) * box.axes;
    // The distance to a box falls and then rises along any line, so its slope says which half holds the least.
    Vec3 offset{0};
    float fraction = 0.5f;
    float stride = 0.25f;
    for (int i = 0; i < Halvings; ++i, stride /= 2) {
        const Vec3 point = start + span * fraction;
        offset = point - glm::clamp(point, -box.halfSize, box.halfSize);
        const float slope = Dot(offset, span);
        // Flat means the nearest point is found, the point is inside the box, or the capsule is a
        // ball.
        if (slope == 0) break;
        // A rising distance sends the search back, from 0.5 to 0.25, and a falling one on to 0.75;
        // the next step is half as long.
        fraction += slope > 0 ? -stride : stride;
    }
    return {box.axes * offset, capsule.radius};
}

Gap GapBetween(const Capsule& capsule, const Shape& shape) {
    return std::visit([&](const auto& other) { return GapBetween(capsule, other); }, shape);
}

bool Touch(const Gap& gap) {
    return SqrLength(gap.offset) <= gap.touching * gap.touching;
}

// Two boxes are apart if some axis separates them: three from each box and nine from pairs of
// edges. Edges that run parallel give a cross product near zero, which is no direction and is
// skipped.
bool BoxesOverlap(const Box& a, const Box& b) {
    const auto apartAlong = [&](const Vec3& axis) {
        return SqrLength(axis) > Tiny && std::abs(Dot(b.center - a.center, axis)) > a.Reach(axis) + b.Reach(axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (apartAlong(a.axes[i]) || apartAlong(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (apartAlong(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

/// For a capsule whose very segment is inside the box: out through the nearest face.
Vec3 WayOutOfCore(const Capsule& capsule, const Box& box, Escape escape) {
    constexpr float SteepestSide = 0.7f;

    const Vec3 middle = (capsule.start + capsule.end) / 2.0f;
    Vec3 way{0};
    float shortest = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        Vec3 axis = box.axes[i];
        if (escape == Escape::Sideways) {
            // Steep axes would lift or sink the body. The squared heights of three perpendicular
            // unit axes add up to 1, so they cannot all exceed 0.7, and one is left to use.
            if (std::abs(axis.y) > SteepestSide) continue;
            axis = Normalized(Vec3(axis.x, 0, axis.z));
        }
        const float along = Dot(middle - box.center, axis);
        const float reach = capsule.radius + std::abs(Dot(capsule.end - middle, axis));
        // With the box reaching 1, the capsule 0.5 and its middle at 0.8, the depth is 0.7, which
        // brings the middle to 1.5, just clear.
        const float depth = box.Reach(axis) + reach - std::abs(along);
        if (depth >= shortest) continue;
        shortest = depth;
        way = axis * std::copysign(depth, along);
    }
    return way;
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) {
        return {glm::min(capsule->start, capsule->end) - capsule->radius,
                glm::max(capsule->start, capsule->end) + capsule->radius};
    }
    const Box& box = std::get<Box>(shape);
    const Vec3 reach{box.Reach(Axis::Right), box.Reach(Axis::Up), box.Reach(Axis::Forward)};
    return {box.center - reach, box.center + reach};
}

Capsule InnerCapsule(const Shape& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) return *capsule;
    const Box& box = std::get<Box>(shape);
    // Half sizes of (0.5, 1, 0.3) give radius 0.3 and ends 0.7 from the center. When Y is the
    // smallest, a ball is left.
    const float radius = std::min({box.halfSize.x, box.halfSize.y, box.halfSize.z});
    const Vec3 toEnd = box.axes[1] * (box.halfSize.y - radius);
    return {box.center - toEnd, box.center + toEnd, radius};
}

bool Overlap(const Shape& a, const Shape& b) {
    if (const auto* capsule = std::get_if<Capsule>(&a)) return Touch(GapBetween(*capsule, b));
    if (const auto* capsule = std::get_if<Capsule>(&b)) return Touch(GapBetween(*capsule, a));
    return BoxesOverlap(std::get<Box>(a), std::get<Box>(b));
}

Vec3 WayOut(const Capsule& capsule, const Shape& solid, Escape escape) {
    const Gap gap = GapBetween(capsule, solid);
    if (!Touch(gap)) return Vec3(0);
    if (SqrLength(gap.offset) < Tiny) {
        const auto* box = std::get_if<Box>(&solid);
        // Capsules whose segments cross offer no direction, so a fixed one is used.
        return box ? WayOutOfCore(capsule, *box, escape) : Axis::Right * gap.touching;
    }
    // Touching at 0.5 with a gap of 0.3 gives a push of 0.2.
    if (escape == Escape::AnyWay) return Normalized(gap.offset) * gap.touching - gap.offset;

    const Vec3 level{gap.offset.x, 0, gap.offset.z};
    // The level distance at which the two just touch, given their difference in height: touching
    // at 0.5 with 0.3 of height needs 0.4, so a level gap of 0.1 gives a push of 0.3.
    const float clearAt = std::sqrt(std::max(0.0f, gap.touching * gap.touching - gap.offset.y * gap.offset.y));
    return Normalized(level) * (clearAt - Length(level));
}

}  // namespace Engine
