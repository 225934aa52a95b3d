#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class RectTransform;

/// An on-screen stick that jumps to where a finger lands on its touch image. It follows the keyboard axes too, whenever
/// a finger could grab it.
class Joystick : public Control {
public:
    void Describe(Fields& fields) override;
    bool CatchesTouches() const override { return false; }

    /// From -1 to 1.
    float Horizontal() const { return _tilt.x; }
    float Vertical() const { return _tilt.y; }

    /// Where the stick stands, in pixels: at home unless a finger holds it.
    Vec2 Center() const;
    /// How many pixels from there a finger tilts it fully.
    float Reach() const;
    /// Called once a frame, after the touches.
    void FollowKeys();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnRelease(bool onIt) override;
    bool LetsGoWhenCovered() const override { return true; }

private:
    void Tilt(Vec2 tilt);

    Ref<RectTransform> _base;
    Ref<RectTransform> _knob;
    float _radius = 56;

    Vec2 _home{0};
    Vec2 _grabbedAt{0};
    Vec2 _tilt{0};
};

}  // namespace Engine
