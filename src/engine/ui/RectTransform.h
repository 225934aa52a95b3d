#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Gives its object a rectangle inside its parent's. The object's local position is the place of the pivot, measured
/// from the parent's pivot, and may be set or tweened directly; the anchored position is another view of it.
class RectTransform : public Component {
public:
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    /// Keeps the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);

    /// Around the pivot, in the object's own units.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// The box round its corners in world coordinates; under a screen canvas those are pixels.
    Rect WorldRect() const;
};

}  // namespace Engine
