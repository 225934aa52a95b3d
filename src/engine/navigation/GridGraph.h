#pragma once

#include <memory>
#include <string>

#include "engine/physics/Collider.h"

namespace Engine {

enum class Neighbours { Four, Eight };

/// What makes a node unwalkable: a solid collider of these layers within a standing shape of this size.
struct GraphCollision {
    LayerMask layers;
    float diameter = 1;
    float height = 2;
};

/// A flat grid of walkable and blocked nodes. Centre and rotation may change at any time and carry the nodes along;
/// the other settings take effect at the next scan.
class GridGraph : public Object {
public:
    void SetDimensions(int width, int depth, float nodeSize);
    int Width() const;
    int Depth() const;
    float NodeSize() const;
    /// False outside the grid and before the first scan.
    bool IsWalkable(const Vec3& position) const;

    std::string name;
    Vec3 center{0};
    /// Euler angles.
    Vec3 rotation{0};
    unsigned initialPenalty = 0;
    float maxStepHeight = 0.4f;
    float maxSlope = 90;
    Neighbours neighbours = Neighbours::Eight;
    std::shared_ptr<GraphCollision> collision;
};

}  // namespace Engine
