/*
 * Ties fingers to controls through the grips, one per finger. Route first lets go of the grips
 * that are lost, then delivers the frame's touches: a press looks up the control with HitAt and
 * stores a grip, moves go to the gripped control wherever the finger is, and a lift ends the grip.
 * The control's held flag is set and cleared along with its grip, which keeps a second finger off
 * it.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

bool IsTouchTarget(const UiParts& parts) {
    const auto catches = [](const Graphic* graphic) { return IfEnabled(graphic) && graphic->touchTarget; };
    return catches(parts.image) || catches(parts.text) || (IfEnabled(parts.control) && parts.control->CatchesTouches());
}

bool Covers(const UiItem& item, Vec2 position) {
    // The box rules out what is scaled to nothing, in whose own space every point is the pivot.
    const Rect box = Overlap(item.state.clip, Transformed(item.state.rect, item.object->WorldMatrix()));
    // A turned rectangle fills just part of its box, so the point is tested in the item's own
    // space as well.
    return box.Contains(position) && item.state.rect.Contains(item.object->InverseTransformPoint({position, 0}));
}

}  // namespace

TouchHit TouchRouter::HitAt(Vec2 position) {
    CanvasWalk walk(CanvasWalk::Faded::Included);
    const std::vector<UiItem>& items = walk.OfScreen();
    // Backwards, so that the topmost item is met first. One without a control still ends the
    // search and so blocks what is below.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->state.blocksTouches && IsTouchTarget(item->parts) && Covers(*item, position)) {
            return {item->object, item->state.control};
        }
    }
    return {};
}

void TouchRouter::Route() {
    // Goes over a copy, since Release takes entries out of the map.
    for (const auto& [finger, grip] : std::map(_grips)) {
        if (IsLost(grip)) Release(finger, false);
    }
    for (const Touch& touch : Run::Get<Input>().Touches()) Deliver(touch);
}

void TouchRouter::Deliver(const Touch& touch) {
    if (touch.kind == Touch::Kind::Down) return Press(touch.finger, touch.position);
    const auto grip = _grips.find(touch.finger);
    if (grip == _grips.end()) {
        // A thumb that came down while the stick was out of reach need not be lifted before it can steer.
        const bool slidesOnStick = touch.kind == Touch::Kind::Move && HitAt(touch.position).control.As<Joystick>();
        if (slidesOnStick) Press(touch.finger, touch.position);
        return;
    }
    const Ref<Control> control = grip->second.control;
    if (touch.kind == Touch::Kind::Move) {
        control->Guarded("OnDrag", [&] { control->OnDrag(touch.position); });
    } else {
        // Counts as let go on the control only if that is still usable and still the topmost
        // target under the finger.
        Release(touch.finger, control->IsUsable() && HitAt(touch.position).control == control);
    }
}

void TouchRouter::Press(int finger, Vec2 position) {
    Release(finger, false);
    const Ref<Control> control = HitAt(position).control;
    if (!control || !control->IsUsable() || control->IsHeld()) return;
    // Stored and marked as held before OnPress runs, so the handler already finds the grip in
    // place.
    _grips[finger] = {control, position};
    control->_held = true;
    control->Guarded("OnPress", [&] { control->OnPress(position); });
}

void TouchRouter::Release(int finger, bool onIt) {
    // Taken out before OnRelease runs, so nothing done there can release the same grip again. A
    // finger without a grip gives an empty node and ends below.
    const auto grip = _grips.extract(finger);
    const Ref<Control> control = grip ? grip.mapped().control : nullptr;
    if (!control) return;
    control->_held = false;
    control->Guarded("OnRelease", [&] { control->OnRelease(onIt); });
}

bool TouchRouter::IsLost(const Grip& grip) {
    if (!grip.control || !grip.control->IsUsable()) return true;
    if (!grip.control->LetsGoWhenCovered()) return false;
    // A control that merely takes no new touches for a moment keeps the finger that is on it.
    const TouchHit hit = HitAt(grip.pressedAt);
    // Hitting nothing at all does not count as being covered.
    return hit.object && hit.control != grip.control;
}

}  // namespace Engine
