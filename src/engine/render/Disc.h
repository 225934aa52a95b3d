#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A filled circle that lies flat in its object's XZ plane.
class Disc : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    float radius = 1;
    Color color;

protected:
    void OnBuilt() override { _fullAlpha = color.a; }

private:
    float _edgeWidth = 0;
    /// Without a colour of its own the edge is a stronger shade of the fill.
    std::optional<Color> _edgeColor;
    float _softness = 0;
    int _order = 0;
    /// The fill's alpha in the data; an edge of its own colour fades as the fill drops below this.
    float _fullAlpha = 1;
};

}  // namespace Engine
