/*
 * Adds an image's settings to the shared ones of Graphic, with bounds for the fill amount and the
 * border scale.
 */
#include "engine/ui/Image.h"

namespace Engine {

REGISTER_TYPE(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("material", material);
    fields.Optional("fillAmount", fillAmount).Within(0, 1);
    fields.Optional("fill", fill);
    fields.Optional("keepAspect", keepAspect);
    fields.Optional("borderScale", borderScale).Positive();
}

}  // namespace Engine
