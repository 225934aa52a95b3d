#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Something a finger works. It gets the touches that land on the touch targets on and below its object, one finger
/// at a time. Positions are screen pixels.
class Control : public Component {
public:
    void Describe(Fields& fields) override;

    /// Enabled and interactable, and no canvas group above says otherwise.
    bool IsUsable() const;
    bool IsHeld() const { return _held; }
    /// Whether its own rectangle catches touches, with or without a graphic.
    virtual bool CatchesTouches() const { return true; }

    /// How it and everything below it is drawn just now.
    struct Look {
        float brightness = 1;
        /// How far it is pushed down, in its own units.
        float sink = 0;
    };
    virtual Look CurrentLook() const { return {}; }

    bool interactable = true;

protected:
    virtual void OnPress(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    /// `onIt` is false when the finger came up elsewhere, or the control was taken from under it.
    virtual void OnRelease(bool /*onIt*/) {}
    /// Whether it lets go once something else would catch a touch at the place where it was pressed.
    virtual bool LetsGoWhenCovered() const { return false; }

private:
    friend class TouchRouter;

    bool _held = false;
};

}  // namespace Engine
