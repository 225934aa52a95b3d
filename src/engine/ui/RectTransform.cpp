/*
 * Works out rectangles around their pivots from the parent's rectangle, the anchors, margins and
 * size. Readers go through LocalRectOf, which fits the chain from the root down and arranges
 * layouts on the way. Fit stores the result in _rect and, if it changed, passes it to the
 * children. The setters refresh first, so that they change a position or size that is up to date.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiParts.h"

namespace Engine {

REGISTER_TYPE(RectTransform);

Ref<RectTransform> RectTransform::Ensure(SceneObject& object) {
    if (const Ref<RectTransform> own = object.Find<RectTransform>()) return own;
    const Ref<RectTransform> added = object.Add<RectTransform>();
    added->SetAnchors(Vec2(0), Vec2(1));
    return added;
}

Rect RectTransform::LocalRectOf(const SceneObject& object) {
    // From the top down, since each rectangle depends on the one above.
    const SceneObject* parent = object.Parent();
    const Rect above = parent ? LocalRectOf(*parent) : Rect();
    const UiParts parts(object);
    if (parts.rect) parts.rect->Fit(above, parts);
    // Comes before the rectangle is read, because a layout that fits its content can resize it.
    if (IfEnabled(parts.layout)) parts.layout->Arrange();
    return parts.rect ? parts.rect->_rect : above;
}

Rect RectTransform::WorldRectOf(const SceneObject& object) {
    const Rect local = LocalRectOf(object);
    return Transformed(local, object.WorldMatrix());
}

void RectTransform::Describe(Fields& fields) {
    fields.Optional("anchor", _anchor);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("pivot", _pivot);
    fields.Optional("offset", _offset);
    fields.Optional("size", _size);
    fields.Optional("margins", _margins);
}

Vec2 RectTransform::AnchoredPosition() const {
    Refresh();
    return Vec2(GetObject()->LocalPosition()) + _offset;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Refresh();
    MovePivotTo(position - _offset);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Refresh();
    _min = min;
    _max = max;
    Fit();
}

Rect RectTransform::LocalRect() const {
    return LocalRectOf(*GetObject());
}

void RectTransform::SetSize(Vec2 size) {
    Refresh();
    Resize(size);
}

void RectTransform::Refresh() const {
    LocalRectOf(*GetObject());
}

void RectTransform::OnBuilt() {
    Fit();
}

// Reads what is stored and fits nothing, so fitting and arranging can use it without starting over
// from the root.
Rect RectTransform::LastRectOf(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (const RectTransform* rect = UiParts(*object).rect) return rect->_rect;
    }
    return {};
}

void RectTransform::FitChildren(const SceneObject& object, const Rect& rect) {
    for (const auto& child : object.OwnedChildren()) {
        const UiParts parts(*child);
        if (parts.rect) {
            parts.rect->Fit(rect, parts);
        } else {
            // An object without a RectTransform has its parent's rectangle, so its children are
            // fitted to that.
            FitChildren(*child, rect);
        }
    }
    if (LayoutGroup* layout = IfEnabled(UiParts(object).layout)) layout->Arrange();
}

void RectTransform::Fit() {
    Fit(LastRectOf(GetObject()->Parent()), UiParts(*GetObject()));
}

void RectTransform::Fit(const Rect& parent, const UiParts& parts) {
    Vec2 size;
    if (parts.canvas && parts.canvas->CoversScreen()) {
        size = CoverScreen();
    } else {
        const Rect box = AnchorBox(parent);
        // Done even if the size turns out unchanged, since the anchor point can move on its own.
        FollowAnchor(PointIn(box, Pivot()));
        size = box.Size() + _size;
        if (IfEnabled(parts.fitter)) size = parts.fitter->SizeIn(parent.Size()).value_or(size);
    }
    // A size of 100 by 40 with pivot (0.5, 0) spans -50 to 50 and 0 to 40.
    const Rect rect{-size * Pivot(), size * (1.0f - Pivot())};
    if (rect.min == _rect.min && rect.max == _rect.max) return;
    // Stored before the descent, because layouts below read it through LastRectOf.
    _rect = rect;
    FitChildren(*GetObject(), rect);
}

Vec2 RectTransform::CoverScreen() {
    const float scale = Canvas::ScreenScale();
    GetObject()->SetLocalScale(scale);
    // This puts the rectangle's lower corner at the parent's origin.
    MovePivotTo(Screen::Size() * Pivot());
    return Screen::Size() / scale;
}

Rect RectTransform::AnchorBox(const Rect& parent) const {
    const Vec2 min = AnchorMin();
    const Vec2 max = AnchorMax();
    Rect box = Inset({PointIn(parent, min), PointIn(parent, max)}, _margins);
    for (int axis = 0; axis < 2; ++axis) {
        // Where it does not stretch, the margins keep it off the parent's edges.
        if (min[axis] == max[axis]) box.min[axis] = box.max[axis] = PointIn(Inset(parent, _margins), min)[axis];
    }
    return box;
}

void RectTransform::FollowAnchor(Vec2 anchorPoint) {
    const Identity parent = GetObject()->Parent();
    // Whoever gave the object a new parent has also said where it stands there.
    const bool hasNewParent = _fittedUnder.value_or(parent) != parent;
    // The old anchor point is -_offset, so the sum is how far it moved: from 50 to 80 shifts the
    // object by 30, and the anchored position stays.
    if (!hasNewParent) MovePivotTo(Vec2(GetObject()->LocalPosition()) + (_offset + anchorPoint));
    _offset = -anchorPoint;
    _fittedUnder = parent;
}

void RectTransform::Resize(Vec2 size) {
    // _size holds what is added to the anchor box: a width of 180 over a box of 200 is kept as
    // -20.
    const Vec2 ownSize = size - AnchorBox(LastRectOf(GetObject()->Parent())).Size();
    if (ownSize == _size) return;
    _size = ownSize;
    Fit();
}

void RectTransform::MovePivotTo(Vec2 localPosition) {
    GetObject()->SetLocalPosition({localPosition, GetObject()->LocalPosition().z});
}

}  // namespace Engine
