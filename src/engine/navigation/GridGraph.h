#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/Routes.h"
#include "engine/physics/Collider.h"

namespace Engine {

/// What makes a node unwalkable: a solid collider of these layers within a standing shape of this size.
struct GraphCollision {
    void Describe(Fields& fields);

    LayerMask layers;
    float diameter = 1;
    float height = 2;
};

/// The part of a grid graph that data can give.
struct GridGraphSettings {
    static constexpr int MostNodesAcross = 1024;

    void Describe(Fields& fields);

    std::string name;
    Vec3 center{0};
    /// Euler angles; the grid stays level.
    Vec3 rotation{0};
    /// The same for every node, so it never makes one way better than another.
    unsigned initialPenalty = 0;
    /// Solids no higher than this are walked over.
    float maxStepHeight = 0.4f;
    /// No limit on a level grid.
    float maxSlope = 90;
    Neighbours neighbours = Neighbours::Eight;
    std::shared_ptr<GraphCollision> collision = std::make_shared<GraphCollision>();

protected:
    int _width = 10;
    int _depth = 10;
    float _nodeSize = 1;
};

/// A flat grid of walkable and blocked nodes. Centre and rotation may change at any time and carry the nodes along;
/// the other settings take effect at the next scan.
class GridGraph : public Object, public GridGraphSettings {
public:
    explicit GridGraph(const GridGraphSettings& settings = {}) : GridGraphSettings(settings) {}

    void SetDimensions(int width, int depth, float nodeSize);
    float NodeSize() const { return _nodeSize; }
    /// False outside the grid and before the first scan.
    bool IsWalkable(const Vec3& position) const;

private:
    friend class Ground;
    friend class Pathfinder;

    bool IsScanned() const { return _routes.has_value(); }
    FlatPose Pose() const;
    std::vector<Footprint> SolidsIn(const Rect& worldArea) const;

    void Scan();
    void Update(const Bounds& region);
    void RescanIfMovedSinceScan();
    void Measure(const Rect& area);

    ClearanceMap _map;
    std::optional<Routes> _routes;
    /// Where it stood during a scan in this frame.
    std::optional<FlatPose> _scannedAt;
};

}  // namespace Engine
