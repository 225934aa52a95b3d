/*
 * Sets out an object's children in a line or a grid, and works out sizes of a fixed aspect ratio.
 * Arrange drives a group: Members collects the children with their current sizes, the derived
 * class's Distribute places the slots from an origin of its choice, and Arrange shifts the whole
 * block into the padded rectangle. Groups are listed in UiSystem while enabled, and RectTransform
 * also arranges them when it fits or reads rectangles.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiParts.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

REGISTER_TYPE(LayoutElement);
REGISTER_TYPE(AspectRatioFitter);
REGISTER_TYPE(HorizontalLayout);
REGISTER_TYPE(VerticalLayout);
REGISTER_TYPE(GridLayout);

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("ignoreLayout", ignoreLayout);
}

void AspectRatioFitter::Describe(Fields& fields) {
    fields.Optional("mode", mode);
    fields.Optional("ratio", ratio).Positive();
}

std::optional<Vec2> AspectRatioFitter::SizeIn(Vec2 parentSize) const {
    if (mode == AspectMode::None || !(ratio > 0)) return std::nullopt;
    // Both candidates are heights. In a parent of 200 by 100 with a ratio of 1 they are 100 and
    // 200, so fitting gives 100 by 100 and enveloping 200 by 200.
    const auto [inside, around] = std::minmax({parentSize.y, parentSize.x / ratio});
    return Vec2(ratio, 1) * (mode == AspectMode::FitInParent ? inside : around);
}

void AspectRatioFitter::OnBuilt() {
    RectTransform::Ensure(*GetObject());
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("align", _align);
    fields.Optional("fitContent", _fitContent);
}

void LayoutGroup::Arrange() {
    // Fitting its own rectangle to the content would start it again.
    if (_arranging) return;
    _arranging = true;
    std::vector<Slot> slots = Members();
    const auto room = [this] { return Inset(RectTransform::LastRectOf(GetObject()), _padding); };
    Distribute(slots, room().Size());

    // Starts from the first slot, so that the origin does not count as content.
    Rect content = slots.empty() ? Rect() : slots.front().rect;
    for (const Slot& slot : slots)
        content = {glm::min(content.min, slot.rect.min), glm::max(content.max, slot.rect.max)};
    if (RectTransform* own = _fitContent ? UiParts(*GetObject()).rect : nullptr) {
        own->Resize(Inset(content, -_padding).Size());
    }

    // Asks for the room again, because fitting to the content may have resized it.
    const Vec2 shift = PointIn(room(), ShareOf(_align)) - PointIn(content, ShareOf(_align));
    for (const auto& [member, rect] : slots) {
        member->Resize(rect.Size());
        // Comes after the resize, which refits the member and can move its pivot.
        member->MovePivotTo(PointIn(rect, member->Pivot()) + shift);
    }
    _arranging = false;
}

std::vector<LayoutGroup::Slot> LayoutGroup::Members() const {
    const Rect own = RectTransform::LastRectOf(GetObject());
    std::vector<Slot> slots;
    for (const auto& child : GetObject()->OwnedChildren()) {
        if (!child->IsActiveSelf()) continue;
        const UiParts parts(*child);
        if (!parts.rect || (IfEnabled(parts.element) && parts.element->ignoreLayout)) continue;
        parts.rect->Fit(own, parts);
        // A nested group that fits its content must settle first, or its old size would go into
        // the slot.
        if (IfEnabled(parts.layout) && parts.layout->_fitContent) parts.layout->Arrange();
        slots.push_back({parts.rect, {Vec2(0), parts.rect->_rect.Size()}});
    }
    return slots;
}

void LayoutGroup::OnBuilt() {
    if (_fitContent) RectTransform::Ensure(*GetObject());
}

void LayoutGroup::OnEnable() {
    Run::Get<UiSystem>().layouts.emplace_back(this);
    Arrange();
}

void LayoutGroup::OnDisable() {
    std::erase(Run::Get<UiSystem>().layouts, Ref(this));
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("expand", _expand);
}

void LineLayout::Distribute(std::span<Slot> slots, Vec2 room) const {
    const float gap = _spacing[_axis];
    const float direction = _axis == 0 ? 1 : -1;
    float taken = 0;
    for (Slot& slot : slots) {
        Vec2 size = slot.rect.Size();
        if (_expand) {
            size = room;
            // Shares out the room less the gaps: 110 with a gap of 10 and three slots gives 30
            // each.
            size[_axis] = (room[_axis] + gap) / static_cast<float>(slots.size()) - gap;
        }
        // Across the line, members meet at their aligned edge: a share of 0 puts the lower edge at
        // 0, a share of 1 the upper one.
        Vec2 center = size * (0.5f - ShareOf(_align));
        center[_axis] = direction * (taken + size[_axis] / 2);
        slot.rect = {center - size / 2.0f, center + size / 2.0f};
        taken += size[_axis] + gap;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("cellSize", _cellSize);
    fields.Required("columns", _columns).AtLeast(1);
}

void GridLayout::Distribute(std::span<Slot> slots, Vec2) const {
    const int columns = std::max(_columns, 1);
    for (int index = 0; Slot & slot : slots) {
        // With three columns, index 4 lands in column 1, one row down; Y points up, hence the
        // minus.
        const Vec2 corner = Vec2(index % columns, -(index / columns)) * (_cellSize + _spacing);
        slot.rect = {corner, corner + _cellSize};
        ++index;
    }
}

}  // namespace Engine
