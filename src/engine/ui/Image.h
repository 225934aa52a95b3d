#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A sprite in a rectangle: stretched, sliced or partly filled. Without a sprite it is a plain rectangle.
class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    /// May be empty. Its "_BlurStrength" smears the picture up and down.
    Ref<Material> material;
    float fillAmount = 1;
};

}  // namespace Engine
