#pragma once

#include "engine/Engine.h"
#include "engine/ui/Anchor.h"

namespace Engine {

struct UiParts;

/// Gives its object a rectangle inside its parent's. The object's local position is the place of the pivot, measured
/// from the parent's pivot, and may be set or tweened directly; the anchored position is another view of it.
class RectTransform : public Component {
public:
    /// The object's own, or a new one that fills its parent.
    static Ref<RectTransform> Ensure(SceneObject& object);
    /// The local rectangle of any object: without a RectTransform it has its parent's.
    static Rect LocalRectOf(const SceneObject& object);
    static Rect WorldRectOf(const SceneObject& object);

    void Describe(Fields& fields) override;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return _min.value_or(ShareOf(_anchor).min); }
    Vec2 AnchorMax() const { return _max.value_or(ShareOf(_anchor).max); }
    /// Keeps the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot.value_or(ShareOf(_anchor).Center()); }

    /// Around the pivot, in the object's own units.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    /// The box round its corners in world coordinates; under a screen canvas those are pixels.
    Rect WorldRect() const { return WorldRectOf(*GetObject()); }

    /// Catches up with the screen and with the rectangles and layouts above. Every reader above does this itself.
    void Refresh() const;

protected:
    void OnBuilt() override;

private:
    friend class CanvasWalk;
    friend class LayoutGroup;

    /// The rectangle of the object or the nearest one above, as last fitted.
    static Rect LastRectOf(const SceneObject* object);
    static void FitChildren(const SceneObject& object, const Rect& rect);

    void Fit();
    void Fit(const Rect& parent, const UiParts& parts);
    Vec2 CoverScreen();
    Rect AnchorBox(const Rect& parent) const;
    void FollowAnchor(Vec2 anchorPoint);
    void Resize(Vec2 size);
    void MovePivotTo(Vec2 localPosition);

    Anchor _anchor = Anchor::Center;
    std::optional<Vec2> _min;
    std::optional<Vec2> _max;
    std::optional<Vec2> _pivot;
    /// The anchored position less the local position. That holds in a template too, where nothing is placed yet, so
    /// one rule places a new object, a copy of a live one, and one whose parent changed size.
    Vec2 _offset{0};
    Vec2 _size{0};
    Vec4 _margins{0};

    Rect _rect;
    std::optional<Identity> _fittedUnder;
};

}  // namespace Engine
