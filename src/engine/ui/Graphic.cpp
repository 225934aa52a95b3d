/*
 * Names the color and touch settings that derived graphics share.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("touchTarget", touchTarget);
}

}  // namespace Engine
