#pragma once

#include "engine/ui/draw/UiBatch.h"

namespace Engine {

/// How one graphic reaches the screen: turns points of its rectangle into vertices.
struct Brush {
    UiVertex Vertex(Vec2 point, Vec2 texel, Pixel color, Vec2 edge = Vec2(0)) const {
        const Vec4 position = toClip[0] * point.x + toClip[1] * point.y + toClip[3];
        return {position, texel, color, edge, glm::dot(point - rect.Center(), sweepPerUnit) + 0.5f};
    }

    /// The colour under the fades and dimming from above, with its alpha multiplied in.
    Pixel Paint(const Color& color) const {
        const Color shown = color * modulation;
        return ToPixel(Vec4(Vec3(shown.r, shown.g, shown.b) * Clamp01(shown.a), shown.a));
    }

    Rect rect;
    Mat4 toClip;
    float pixelsPerUnit;
    Color modulation;
    Vec2 sweepPerUnit;
    UiDrawState state;
};

}  // namespace Engine
