#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/GridGraph.h"

namespace Engine {

/// One graph as the crowd sees it during one frame, in world space. Ways come from the last scan, but what stops a
/// walker is the colliders as they stand now, so a door that shut after the scan still holds.
class Ground {
public:
    /// Solids are gathered for the area only.
    Ground(GridGraph& graph, const Rect& area);

    Ref<GridGraph> Graph() const { return &_graph; }
    const FlatPose& Pose() const { return _pose; }
    bool Contains(Vec2 point) const { return _graph.IsScanned() && _graph._map.Area().Contains(_pose.ToLocal(point)); }
    float ClearanceAt(Vec2 point) const { return _graph._map.ClearanceAt(_pose.ToLocal(point)); }

    Vec2 Waypoint(Vec2 from, Vec2 destination, float radius) const;
    /// Where a walker ends up that tries to go straight there; nothing when it is stuck in a solid to begin with.
    std::optional<Vec2> Slide(Vec2 from, Vec2 to, float radius) const;

private:
    std::optional<Vec2> PushedOut(Vec2 point, float radius) const;

    GridGraph& _graph;
    FlatPose _pose;
    std::vector<Footprint> _solids;
};

}  // namespace Engine
