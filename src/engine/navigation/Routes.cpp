#include "engine/navigation/Routes.h"

namespace Engine {
namespace {

/// Radii are rounded up to a multiple of this, so that a crowd needs only a few searches.
constexpr float SizeStep = 0.25f;
/// A search stays good while the destination is within this distance of its goal.
constexpr float GoalSlack = 1;
constexpr std::size_t FieldsKept = 8;
/// A walker this near to touching its destination is as good as there.
constexpr float ArmsLength = 0.3f;
constexpr float FarthestFromWalkable = 4;
constexpr int SightTests = 12;
constexpr int NodesPerSightTest = 2;

}  // namespace

Vec2 Routes::Waypoint(Vec2 from, Vec2 destination, float radius) {
    const Vec2 direction = DirectionOr(destination - from, Vec2(0));
    const float toCover = std::max(0.0f, glm::distance(from, destination) - radius - ArmsLength);
    if (_map.IsClear(from, from + direction * toCover, radius)) return destination;

    const float size = std::ceil(radius / SizeStep) * SizeStep;
    const std::optional<Vec2Int> start = NodeFor(from, size);
    const std::optional<Vec2Int> goal = NodeFor(destination, 0);
    if (!start || !goal) return destination;
    FlowField& field = FieldFor(*goal, size);
    return field.Reaches(*start) ? FarthestInSight(field, *start, from, radius) : destination;
}

std::optional<Vec2Int> Routes::NodeFor(Vec2 point, float radius) const {
    if (const auto roomy = _map.NearestNode(point, radius, _map.NodeSize() / 2)) return roomy;
    if (const auto tight = _map.NearestNode(point, 0, _map.NodeSize() / 2)) return tight;
    return _map.NearestNode(point, 0, FarthestFromWalkable);
}

FlowField& Routes::FieldFor(Vec2Int goal, float radius) {
    const auto found = std::ranges::find_if(_fields, [&](const FlowField& field) {
        const Vec2 old = _map.PositionOf(field.Goal());
        const Vec2 now = _map.PositionOf(goal);
        return field.Radius() == radius && glm::distance(old, now) <= GoalSlack && _map.IsClear(old, now, 0);
    });
    if (found != _fields.end()) {
        _fields.splice(_fields.begin(), _fields, found);
    } else {
        if (_fields.size() == FieldsKept) _fields.pop_back();
        _fields.emplace_front(_map, goal, radius, _neighbours);
    }
    return _fields.front();
}

Vec2 Routes::FarthestInSight(const FlowField& field, Vec2Int start, Vec2 from, float radius) const {
    Vec2Int node = field.Next(start);
    Vec2 waypoint = _map.PositionOf(node);
    for (int test = 0; test < SightTests && node != field.Goal(); ++test) {
        for (int i = 0; i < NodesPerSightTest; ++i) node = field.Next(node);
        if (!_map.IsClear(from, _map.PositionOf(node), radius)) break;
        waypoint = _map.PositionOf(node);
    }
    return waypoint;
}

}  // namespace Engine
