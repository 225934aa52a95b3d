#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct ModelPart;

/// A vertex as the toon shader reads it.
struct MeshVertex {
    Vec3 position{};
    /// On the hull: the way it swells, longer at sharp corners.
    Vec3 normal{};
    Vec4 color{1};
    Vec2 spot{};
    /// Each 0 or 1.
    float glow = 0;
    float hull = 0;
};

/// The triangles of one material slot. The hull is the surface turned inside out, which swells into the outline.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> surface;
    std::vector<std::uint32_t> hull;
};

/// One mesh for each slot, up to the highest in use.
std::vector<Mesh> MeshesOf(const std::vector<ModelPart>& parts);

}  // namespace Engine
