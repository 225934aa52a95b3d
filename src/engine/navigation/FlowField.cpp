#include "engine/navigation/FlowField.h"

#include <array>
#include <limits>
#include <numbers>

namespace Engine {
namespace {

constexpr float Unreached = std::numeric_limits<float>::infinity();
/// A node too tight for the walker is dear, not forbidden: the goal may lie on one, and where no wider way exists the
/// walker should still come as near as it can.
constexpr float TightCost = 200;

constexpr std::array<Vec2Int, 8> Steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

}  // namespace

FlowField::FlowField(const ClearanceMap& map, Vec2Int goal, float radius, Neighbours neighbours)
    : _map(map), _goal(goal), _radius(radius), _neighbours(neighbours), _nodes(map.NodeCount(), {Unreached, 0}) {
    const int index = map.IndexOf(goal);
    _nodes[index] = {0, index};
    _frontier.emplace(0, index);
}

bool FlowField::Reaches(Vec2Int node) {
    const Node& wanted = _nodes[_map.IndexOf(node)];
    while (!_frontier.empty() && _frontier.top().first < wanted.cost) {
        const auto [cost, index] = _frontier.top();
        _frontier.pop();
        if (cost == _nodes[index].cost) SpreadFrom(index);
    }
    return wanted.cost < Unreached;
}

void FlowField::SpreadFrom(int index) {
    const Vec2Int from = _map.NodeOf(index);
    // Paid on leaving, so that finding a walker who leans on a wall does not take a search of the whole room.
    const float toll = _map.Clearance(from) < _radius ? TightCost : 1;
    for (const Vec2Int& step : std::span(Steps).first(_neighbours == Neighbours::Four ? 4 : 8)) {
        const Vec2Int to = from + step;
        if (!_map.IsWalkable(to)) continue;
        const bool diagonal = step.x != 0 && step.y != 0;
        const float cost = _nodes[index].cost + toll * (diagonal ? std::numbers::sqrt2_v<float> : 1);
        Node& node = _nodes[_map.IndexOf(to)];
        if (cost >= node.cost) continue;
        if (diagonal && !(_map.IsWalkable({to.x, from.y}) && _map.IsWalkable({from.x, to.y}))) continue;
        node = {cost, index};
        _frontier.emplace(cost, _map.IndexOf(to));
    }
}

}  // namespace Engine
