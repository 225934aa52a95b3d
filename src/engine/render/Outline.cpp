/*
 * Loads an outline's width and colour, and calls ForgetOutline on the mesh renderers it finds when
 * it is enabled or refreshed.
 */
#include "engine/render/Outline.h"

#include "engine/render/MeshRenderer.h"

namespace Engine {

REGISTER_TYPE(Outline);

void Outline::Describe(Fields& fields) {
    fields.Optional("width", width).AtLeast(0);
    fields.Optional("color", color);
}

void Outline::RefreshRenderers() {
    for (const Ref<MeshRenderer>& renderer : GetObject()->FindAllInChildren<MeshRenderer>()) renderer->ForgetOutline();
}

}  // namespace Engine
