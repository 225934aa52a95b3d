#include "engine/ui/Canvas.h"

#include "engine/ui/UiParts.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

REGISTER_TYPE(Canvas);

float Canvas::ScreenScale() {
    const Vec2 scale = glm::max(Screen::Size(), Vec2(1)) / ReferenceSize;
    return std::min(scale.x, scale.y);
}

void Canvas::Describe(Fields& fields) {
    fields.Optional("space", _space);
    fields.Optional("billboard", _billboard);
    fields.Optional("overrideSorting", overrideSorting);
    // Only sorts the canvases against each other.
    fields.Optional("sortingOrder", sortingOrder).AnyValue();
}

Ref<Canvas> Canvas::Root() {
    return IsRoot() ? Ref(this) : GetObject()->Parent()->FindInParents<Canvas>()->Root();
}

bool Canvas::IsRoot() const {
    for (const SceneObject* above = GetObject()->Parent(); above; above = above->Parent()) {
        if (UiParts(*above).canvas) return false;
    }
    return true;
}

void Canvas::OnBuilt() {
    RectTransform::Ensure(*GetObject());
}

void Canvas::OnEnable() {
    UiSystem& ui = Run::Get<UiSystem>();
    (_space == CanvasSpace::Screen ? ui.screenCanvases : ui.worldCanvases).emplace_back(this);
    if (CoversScreen()) GetObject()->Find<RectTransform>()->Refresh();
}

void Canvas::OnDisable() {
    UiSystem& ui = Run::Get<UiSystem>();
    std::erase(_space == CanvasSpace::Screen ? ui.screenCanvases : ui.worldCanvases, Ref(this));
}

}  // namespace Engine
