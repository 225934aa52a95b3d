#pragma once

#include <span>
#include <vector>

#include "engine/render/Atmosphere.h"
#include "engine/render/Material.h"

namespace Engine {

class Model;
class Outline;

/// A round spot that faces the camera.
struct Puff {
    Vec3 position{};
    float diameter = 1;
    Color color;
    /// The share of its radius over which it fades out: 0 is a crisp circle, 1 a glow.
    float softness = 1;
    bool additive = false;
    /// Draws it longer by this much, into a streak.
    Vec3 stretch{};
};

/// A small solid, shaded lump.
struct Chunk {
    Vec3 position{};
    Quat rotation = NoRotation;
    float size = 1;
    Color color;
};

/// A circle that lies on something, spanned by two of its radii.
struct Circle {
    Vec3 center{};
    Vec3 radiusU{};
    Vec3 radiusV{};
    Color color;
    Color edgeColor;
    /// Both are shares of the radius.
    float edgeWidth = 0;
    float softness = 0;
    /// A higher one is drawn over a lower one; among equals, a smaller circle over a larger.
    int order = 0;
};

/// A model somewhere. What it points to is good until the picture is drawn.
struct PlacedModel {
    const Model* model = nullptr;
    const Mat4* pose = nullptr;
    std::span<const Ref<Material>> materials;
    const Outline* outline = nullptr;
};

/// Everything that one picture shows. All puffs take one draw call, and so do all chunks and all circles.
class DrawList {
public:
    void Clear() {
        atmosphere = {};
        models.clear();
        circles.clear();
        puffs.clear();
        chunks.clear();
    }

    Atmosphere atmosphere;
    std::vector<PlacedModel> models;
    std::vector<Circle> circles;
    std::vector<Puff> puffs;
    std::vector<Chunk> chunks;
};

}  // namespace Engine
