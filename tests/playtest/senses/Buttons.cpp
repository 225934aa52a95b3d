#include "tests/playtest/senses/Buttons.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchRouter.h"

namespace Playtest {

std::optional<Vec2> TouchPointOf(Ref<Control> control) {
    // Shares of its rectangle: the middle, and then round it, since something else may lie on the middle.
    constexpr std::array<Vec2, 5> Spots{{{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.1f, 0.5f}, {0.9f, 0.5f}}};
    if (!control->GetObject()->IsActiveInHierarchy() || !control->IsUsable()) return std::nullopt;

    const Rect rect = RectTransform::WorldRectOf(*control->GetObject());
    for (const Vec2& spot : Spots) {
        const Vec2 point = rect.min + rect.Size() * spot;
        if (Rect{{0, 0}, Screen::Size()}.Contains(point) && TouchRouter::HitAt(point).control == control) return point;
    }
    return std::nullopt;
}

std::vector<Ref<Button>> Touchable(std::vector<Ref<Button>> buttons) {
    std::erase_if(buttons, [](const auto& button) { return !TouchPointOf(button); });
    return buttons;
}

}  // namespace Playtest
