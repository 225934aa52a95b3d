#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// The light that a picture is drawn in, and the dark that it fades into.
struct Atmosphere {
    static constexpr float Never = 1e4f;

    Color background{0.106f, 0.082f, 0.2f};
    /// The way to the light.
    Vec3 light{-0.48f, 0.84f, -0.25f};
    /// These multiply a surface's colour on its lit and on its shaded side.
    Color lightColor{1, 0.99f, 0.96f};
    Color shadeColor{0.66f, 0.62f, 0.84f};
    Color rimColor{1, 0.82f, 0.7f};
    /// How far the corners of the picture go toward the background.
    float vignette = 0.3f;

    Vec3 fogCenter{0};
    /// Half the width and length of the rectangle round the centre that is free of fog.
    Vec2 clearExtent{Never};
    /// Things have faded out this far beyond that rectangle, or this far below height 0.
    float fogDistance = 8;
    float fogDepth = Never;
};

}  // namespace Engine
