#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

/// Where a picture is taken from.
struct View {
    View(const Mat4& viewMatrix, const Mat4& projection, Vec2Int pictureSize);

    bool Sees(const Vec3& center, float radius) const;
    float DepthOf(const Vec3& point) const { return Dot(point - eye, forward); }

    Mat4 worldToClip;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    /// How wide a pixel is at a depth of one unit.
    float pixelAngle;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace Engine
