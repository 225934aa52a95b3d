#pragma once

#include <map>

#include "engine/ui/Control.h"

namespace Engine {

struct Touch;

/// What a touch lands on.
struct TouchHit {
    /// The topmost touch target there; empty when there is none.
    Ref<SceneObject> object;
    /// The control that it belongs to, usable or not; empty when it only blocks.
    Ref<Control> control;
};

/// Gives each finger to the topmost control under it, and keeps them together until the finger is lifted.
class TouchRouter {
public:
    /// What a touch at this screen pixel would land on.
    static TouchHit HitAt(Vec2 position);

    /// Delivers this frame's touches.
    void Route();

private:
    struct Grip {
        Ref<Control> control;
        Vec2 pressedAt;
    };

    void Deliver(const Touch& touch);
    void Press(int finger, Vec2 position);
    void Release(int finger, bool onIt);
    static bool IsLost(const Grip& grip);

    std::map<int, Grip> _grips;
};

}  // namespace Engine
