#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Draws a line round the meshes on and below its object.
class Outline : public Component {
public:
    /// Takes in the renderers that were added below it since it was enabled.
    void RefreshRenderers();

    /// In world units.
    float width = 0.04f;
    Color color;
};

}  // namespace Engine
