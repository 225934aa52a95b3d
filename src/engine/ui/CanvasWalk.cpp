#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

const std::vector<UiItem>& CanvasWalk::OfScreen() {
    _items.clear();
    for (const Ref<Canvas>& canvas : Run::Get<UiSystem>().screenCanvases) {
        if (canvas->IsRoot()) AddRoot(*canvas);
    }
    return Sorted();
}

const std::vector<UiItem>& CanvasWalk::Of(Canvas& root) {
    _items.clear();
    AddRoot(root);
    return Sorted();
}

void CanvasWalk::AddRoot(Canvas& root) {
    Add(*root.GetObject(), {.clip = {Vec2(0), Screen::Size()}, .sortingOrder = root.sortingOrder});
}

void CanvasWalk::Add(SceneObject& object, UiState state) {
    const UiParts parts(object);
    if (parts.canvas && !parts.canvas->IsEnabled()) return;
    if (parts.canvas && parts.canvas->overrideSorting) state.sortingOrder = parts.canvas->sortingOrder;
    if (IfEnabled(parts.group)) {
        state.alpha *= Clamp01(parts.group->alpha);
        state.blocksTouches &= parts.group->blocksTouches;
        if (state.alpha == 0 && _faded == Faded::Skipped) return;
    }
    if (parts.rect) {
        parts.rect->Fit(state.rect, parts);
        state.rect = parts.rect->_rect;
    }
    if (IfEnabled(parts.mask)) state.clip = Overlap(state.clip, Transformed(state.rect, object.WorldMatrix()));
    if (IfEnabled(parts.control)) {
        const Control::Look look = parts.control->CurrentLook();
        state.control = parts.control;
        state.brightness *= look.brightness;
        state.sink += look.sink * object.WorldScale().y;
    }
    if (parts.image || parts.text || parts.control) _items.push_back({&object, parts, state});
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActiveSelf()) Add(*child, state);
    }
}

const std::vector<UiItem>& CanvasWalk::Sorted() {
    const auto order = [](const UiItem& item) { return item.state.sortingOrder; };
    if (!std::ranges::is_sorted(_items, {}, order)) std::ranges::stable_sort(_items, {}, order);
    return _items;
}

}  // namespace Engine
