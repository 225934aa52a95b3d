/*
 * Registers the label type and reads its fields after those of Graphic, holding sizes and line
 * spacing to positive values and the outline to at most ThickestOutline.
 */
#include "engine/ui/Text.h"

namespace Engine {

REGISTER_TYPE(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("size", style.size).Positive();
    fields.Optional("minSize", style.minSize).Positive();
    fields.Optional("align", style.align);
    fields.Optional("wrap", style.wrap);
    fields.Optional("lineSpacing", style.lineSpacing).Positive();
    fields.Optional("outline", outline).Within(0, ThickestOutline);
    fields.Optional("outlineColor", outlineColor);
}

}  // namespace Engine
