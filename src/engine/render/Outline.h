#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Draws a line round the meshes on and below its object.
class Outline : public Component {
public:
    static constexpr Color Ink{0.106f, 0.082f, 0.2f};

    void Describe(Fields& fields) override;
    /// Takes in the renderers that were added below it since it was enabled.
    void RefreshRenderers();

    /// In world units.
    float width = 0.055f;
    Color color = Ink;

protected:
    void OnEnable() override { RefreshRenderers(); }
};

}  // namespace Engine
