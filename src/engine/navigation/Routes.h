#pragma once

#include <list>

#include "engine/navigation/FlowField.h"

namespace Engine {

/// Tells walkers where to head on one scanned map. Those of about one size who chase about one point share a search.
class Routes {
public:
    Routes(const ClearanceMap& map, Neighbours neighbours) : _map(map), _neighbours(neighbours) {}

    /// The farthest point on the way that can be walked to in a straight line; the destination when there is no way.
    Vec2 Waypoint(Vec2 from, Vec2 destination, float radius);

private:
    std::optional<Vec2Int> NodeFor(Vec2 point, float radius) const;
    FlowField& FieldFor(Vec2Int goal, float radius);
    Vec2 FarthestInSight(const FlowField& field, Vec2Int start, Vec2 from, float radius) const;

    const ClearanceMap& _map;
    Neighbours _neighbours;
    /// The one used last comes first.
    std::list<FlowField> _fields;
};

}  // namespace Engine
