#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct ModelPart;

/// A corner of a primitive's triangle.
struct SurfacePoint {
    Vec3 position{};
    Vec3 normal{};
    /// Multiplies the part's colour.
    float shade = 1;
    /// From -1 to 1 across a quad, for radial materials.
    Vec2 spot{};
    /// From 0 at the bottom of the primitive to 1 at its top.
    float height = 0;
};

using Triangle = std::array<SurfacePoint, 3>;

/// The part's own shape around its origin, in triangles that run clockwise seen from outside. Larger shapes get more.
std::vector<Triangle> TrianglesOf(const ModelPart& part, float detail);

/// A factor within `amount` of 1 that is always the same for the same number.
float ShadeVariation(std::size_t number, float amount);

}  // namespace Engine
