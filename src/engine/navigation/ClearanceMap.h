#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/Footprint.h"

namespace Engine {

/// For each node of a grid, the distance to the nearest solid; so one scan serves walkers of every size. Points are in
/// the graph's own space, whose origin is the middle of the grid.
class ClearanceMap {
public:
    /// Solids are not looked for any farther away than this.
    static constexpr float Farthest = 3;

    ClearanceMap() = default;
    /// A node with less clearance than `leastClearance` is blocked.
    ClearanceMap(Vec2Int size, float nodeSize, float leastClearance);

    /// Measures the nodes in the area afresh.
    void Measure(const Rect& area, std::span<const Footprint> solids);

    Rect Area() const { return {-_halfSize, _halfSize}; }
    float NodeSize() const { return _nodeSize; }
    int NodeCount() const { return static_cast<int>(_clearance.size()); }
    bool Has(Vec2Int node) const { return node.x >= 0 && node.y >= 0 && node.x < _size.x && node.y < _size.y; }
    int IndexOf(Vec2Int node) const { return node.y * _size.x + node.x; }
    Vec2Int NodeOf(int index) const { return {index % _size.x, index / _size.x}; }
    Vec2 PositionOf(Vec2Int node) const { return (Vec2(node) + 0.5f) * _nodeSize - _halfSize; }
    /// The nearest node, also for a point outside the grid.
    Vec2Int NodeAt(Vec2 point) const;

    float Clearance(Vec2Int node) const { return _clearance[IndexOf(node)]; }
    float ClearanceAt(Vec2 point) const;
    bool IsWalkable(Vec2Int node) const { return Has(node) && Clearance(node) > _leastClearance; }
    /// The nearest walkable node with that much clearance, no more than `distance` away along either axis.
    std::optional<Vec2Int> NearestNode(Vec2 point, float clearance, float distance) const;
    /// Whether a walker of that radius can go straight from one point to the other, at most brushing a corner.
    bool IsClear(Vec2 from, Vec2 to, float radius) const;

private:
    Vec2Int _size{0};
    Vec2 _halfSize{0};
    float _nodeSize = 1;
    float _leastClearance = 0;
    std::vector<float> _clearance;
};

}  // namespace Engine
