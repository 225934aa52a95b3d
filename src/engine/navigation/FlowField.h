#pragma once

#include <queue>
#include <vector>

#include "engine/navigation/ClearanceMap.h"

namespace Engine {

enum class Neighbours { Four, Eight };

/// The ways to one goal for walkers of one size. The search spreads from the goal only as far as the farthest walker
/// who has asked, and is taken up again for the next.
class FlowField {
public:
    FlowField(const ClearanceMap& map, Vec2Int goal, float radius, Neighbours neighbours);

    Vec2Int Goal() const { return _goal; }
    float Radius() const { return _radius; }

    /// Whether a way leads from the node to the goal.
    bool Reaches(Vec2Int node);
    /// The next node on the way from one that reaches the goal; the goal leads to itself.
    Vec2Int Next(Vec2Int node) const { return _map.NodeOf(_nodes[_map.IndexOf(node)].next); }

private:
    struct Node {
        float cost;
        int next;
    };
    /// A cost and a node's index.
    using Candidate = std::pair<float, int>;

    void SpreadFrom(int index);

    const ClearanceMap& _map;
    Vec2Int _goal;
    float _radius;
    Neighbours _neighbours;
    std::vector<Node> _nodes;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> _frontier;
};

}  // namespace Engine
