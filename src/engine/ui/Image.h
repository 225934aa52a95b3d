#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Which way a partly filled image grows; Radial goes clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite in a rectangle: stretched, sliced or partly filled. Without a sprite it is a plain rectangle.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    Ref<Sprite> sprite;
    /// May be empty. Its "_BlurStrength" smears the picture up and down.
    Ref<Material> material;
    float fillAmount = 1;
    FillMethod fill = FillMethod::Horizontal;
    bool keepAspect = false;
    /// Multiplies the borders of a sliced sprite.
    float borderScale = 1;
};

}  // namespace Engine
