/*
 * Stores for each node the distance to the nearest solid, capped at Farthest, and answers
 * questions about room from those numbers alone. Until Measure has run, every node reads as open.
 * Points between nodes get a blend of the four nodes around them, which IsClear samples along a
 * line.
 */
#include "engine/navigation/ClearanceMap.h"

#include <limits>

namespace Engine {

// A wall between two nodes is within half a node of one of them, so no wall is too thin to block.
ClearanceMap::ClearanceMap(Vec2Int size, float nodeSize, float leastClearance)
    : _size(size),
      _halfSize(Vec2(size) * nodeSize / 2.0f),
      _nodeSize(nodeSize),
      _leastClearance(std::min(std::max(leastClearance, nodeSize / 2), std::nextafter(Farthest, 0.0f))),
      _clearance(size.x * size.y, Farthest) {}

// The solids must include those outside the area that reach within Farthest of it, since old
// distances there are discarded.
void ClearanceMap::Measure(const Rect& area, std::span<const Footprint> solids) {
    const auto eachNode = [this](Vec2Int first, Vec2Int last, const auto& visit) {
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) visit(_clearance[IndexOf({x, z})], PositionOf({x, z}));
        }
    };
    const Vec2Int first = NodeAt(area.min);
    const Vec2Int last = NodeAt(area.max);
    // Later steps only lower a distance, so without this reset a solid that has gone would still
    // block.
    eachNode(first, last, [](float& clearance, Vec2) { clearance = Farthest; });
    for (const Footprint& solid : solids) {
        const Vec2 reach = solid.Reach() + Farthest;
        eachNode(glm::max(first, NodeAt(solid.pose.origin - reach)), glm::min(last, NodeAt(solid.pose.origin + reach)),
                 [&](float& clearance, Vec2 position) { clearance = std::min(clearance, solid.DistanceTo(position)); });
    }
}

Vec2Int ClearanceMap::NodeAt(Vec2 point) const {
    const Vec2 place = (point + _halfSize) / _nodeSize;
    return Vec2Int(Clamp(place.x, 0, _size.x - 1), Clamp(place.y, 0, _size.y - 1));
}

float ClearanceMap::ClearanceAt(Vec2 point) const {
    // Shifted by half a node to find the node whose middle lies just before the point. With ten
    // nodes of size 1, 0.2 falls between middles -0.5 and 0.5 and blends them 30 to 70.
    const Vec2Int low = NodeAt(point - _nodeSize / 2);
    const Vec2Int high = glm::min(low + 1, _size - 1);
    const Vec2 blend = (point - PositionOf(low)) / _nodeSize;
    return Lerp(Lerp(Clearance(low), Clearance({high.x, low.y}), blend.x),
                Lerp(Clearance({low.x, high.y}), Clearance(high), blend.x), blend.y);
}

std::optional<Vec2Int> ClearanceMap::NearestNode(Vec2 point, float clearance, float distance) const {
    const Vec2Int first = NodeAt(point - distance);
    const Vec2Int last = NodeAt(point + distance);
    std::optional<Vec2Int> nearest;
    float least = std::numeric_limits<float>::max();
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2Int node{x, z};
            const float away = glm::distance(PositionOf(node), point);
            // At equal distances the first node scanned stays; with none fit, the result is empty.
            if (away >= least || !IsWalkable(node) || Clearance(node) < clearance) continue;
            least = away;
            nearest = node;
        }
    }
    return nearest;
}

bool ClearanceMap::IsClear(Vec2 from, Vec2 to, float radius) const {
    constexpr float Brush = 0.05f;

    // Between nodes, a wall thinner than a node never reads as nearer than half a node.
    const float needed = std::max(radius - Brush, _nodeSize / 2);
    const float shortestStride = _nodeSize / 2;
    // Capped at the grid's diagonal, so a far-off end cannot prolong the walk.
    const float length = std::min(glm::distance(from, to), 2 * glm::length(_halfSize));
    const Vec2 direction = DirectionOr(to - from, Vec2(0));
    // Neither end is sampled itself, and two equal points count as clear.
    for (float along = shortestStride; along < length;) {
        const float spare = ClearanceAt(from + direction * along) - needed;
        if (spare < 0) return false;
        // Clearance falls no faster than one moves, so the spare room can be skipped: clearance 2
        // with 0.5 needed allows a stride of 1.5. The least stride keeps the loop moving when
        // nothing is spare.
        along += std::max(spare, shortestStride);
    }
    return true;
}

}  // namespace Engine
