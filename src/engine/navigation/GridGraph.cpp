/*
 * Turns the solids around a level grid into a clearance map and the routes over it. A full scan
 * and a regional update both end in Measure, which collects footprints in world space, brings them
 * into the grid's space and starts the routes afresh. Updates do nothing until a scan has run.
 */
#include "engine/navigation/GridGraph.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

constexpr float SmallestNode = 0.05f;

/// The area around a rectangle that has been turned and moved, with a margin in which solids still count.
Rect Surroundings(const Rect& area, Vec2 center, Vec2 right) {
    // The margin goes in as the footprint's radius, which Reach adds on both axes.
    const Vec2 reach = Footprint{{center, right}, area.Size() / 2.0f, ClearanceMap::Farthest}.Reach();
    return {center - reach, center + reach};
}

}  // namespace

void GraphCollision::Describe(Fields& fields) {
    fields.Required("layers", layers);
    fields.Optional("diameter", diameter).Within(0, ClearanceMap::Farthest);
    fields.Optional("height", height).Positive();
}

void GridGraphSettings::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("center", center);
    fields.Optional("rotation", rotation);
    fields.Optional("width", _width).Within(1, MostNodesAcross);
    fields.Optional("depth", _depth).Within(1, MostNodesAcross);
    fields.Optional("nodeSize", _nodeSize).AtLeast(SmallestNode);
    // Added for each node of a path, so that a long path still adds up well inside an int.
    fields.Optional("initialPenalty", initialPenalty).Within(0, 10000);
    fields.Optional("maxStepHeight", maxStepHeight).AtLeast(0);
    fields.Optional("maxSlope", maxSlope).Within(0, 90);
    fields.Optional("neighbours", neighbours);
    fields.Optional("collision", collision);
}

void GridGraph::SetDimensions(int width, int depth, float nodeSize) {
    _width = std::clamp(width, 1, MostNodesAcross);
    _depth = std::clamp(depth, 1, MostNodesAcross);
    _nodeSize = std::max(SmallestNode, nodeSize);
}

bool GridGraph::IsWalkable(const Vec3& position) const {
    const Vec2 point = Pose().ToLocal(FromAbove(position));
    return IsScanned() && _map.Area().Contains(point) && _map.IsWalkable(_map.NodeAt(point));
}

FlatPose GridGraph::Pose() const {
    // Only the turned X axis seen from above counts, so a tilt never leaves the grid sloping.
    return {FromAbove(center), DirectionOr(FromAbove(Euler(rotation) * Axis::Right), {1, 0})};
}

std::vector<Footprint> GridGraph::SolidsIn(const Rect& worldArea) const {
    std::vector<Footprint> footprints;
    if (!collision) return footprints;
    // With the centre at height 0, a step of 0.4 and a height of 2, only solids between 0.4 and 2
    // are asked for.
    const Bounds region{AtHeight(worldArea.min, center.y + maxStepHeight),
                        AtHeight(worldArea.max, center.y + collision->height)};
    for (const Collider* solid : Run::Get<PhysicsWorld>().SolidsIn(region, collision->layers)) {
        footprints.push_back(Footprint::Of(solid->WorldShape()));
    }
    return footprints;
}

void GridGraph::Scan() {
    _map = ClearanceMap({_width, _depth}, _nodeSize, collision ? collision->diameter / 2 : 0);
    _scannedAt = Pose();
    Measure(_map.Area());
}

void GridGraph::Update(const Bounds& region) {
    if (!IsScanned()) return;
    const FlatPose pose = Pose();
    const Rect area{FromAbove(region.min), FromAbove(region.max)};
    // The reverse of the call in Measure: here a world box is enclosed in the grid's space, so its
    // X axis is world X seen from the grid.
    Measure(Surroundings(area, pose.ToLocal(area.Center()), pose.DirectionToLocal({1, 0})));
}

void GridGraph::RescanIfMovedSinceScan() {
    if (_scannedAt && *_scannedAt != Pose()) Scan();
    // Must follow the rescan, which records a pose again; left set, it would cause another scan
    // when the graph moves in a later frame.
    _scannedAt.reset();
}

void GridGraph::Measure(const Rect& area) {
    const FlatPose pose = Pose();
    std::vector<Footprint> solids = SolidsIn(Surroundings(area, pose.ToWorld(area.Center()), pose.right));
    for (Footprint& solid : solids) {
        // Sizes stay as they are, since the pose only moves and turns. Nodes stored this way
        // follow the graph when it moves.
        solid.pose = {pose.ToLocal(solid.pose.origin), pose.DirectionToLocal(solid.pose.right)};
    }
    _map.Measure(area, solids);
    // Searches already made hold costs from the old clearances, so they are dropped. This also
    // marks the graph as scanned.
    _routes.emplace(_map, neighbours);
}

}  // namespace Engine
