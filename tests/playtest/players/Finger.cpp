/*
 * Turns taps, drags and steering into touch-down, touch-move and touch-up calls on the engine's
 * Input, under one touch id. A tap or drag presses at once and leaves a stroke, which Update moves
 * along by unscaled time and ends by lifting. Steering leaves no stroke: the finger stays down
 * between calls until the direction is zero.
 */
#include "tests/playtest/players/Finger.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchRouter.h"
#include "tests/playtest/senses/Buttons.h"

namespace Playtest {
namespace {

constexpr float TapSeconds = 0.06f;

/// How a direction on the floor looks on the screen.
Vec2 OnScreen(Vec2 direction) {
    return FlatPose{.right = glm::normalize(FromAbove(Camera::Main()->GetObject()->Right()))}.DirectionToLocal(
        direction);
}

std::optional<Vec2> GrabPointOf(Ref<Joystick> stick) {
    if (stick->IsUsable() && TouchRouter::HitAt(stick->Center()).control.Get() == stick.Get()) return stick->Center();
    return TouchPointOf(stick);
}

}  // namespace

void Finger::Update() {
    if (!_stroke) return;
    const float progress = static_cast<float>(Time::UnscaledNow() - _stroke->start) / _stroke->seconds;
    MoveTo(Lerp(_stroke->from, _stroke->to, progress));
    if (progress >= 1) Lift();
}

void Finger::Tap(Vec2 point) {
    Drag(point, point, TapSeconds);
}

bool Finger::Tap(Ref<Control> control) {
    const std::optional<Vec2> point = TouchPointOf(control);
    if (point) Tap(*point);
    return point.has_value();
}

void Finger::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // Set after Press, because Press lifts first and that clears the stroke.
    _stroke = {from, to, Time::UnscaledNow(), seconds};
}

bool Finger::Steer(Ref<Joystick> stick, Vec2 direction) {
    if (direction == Vec2(0)) {
        Lift();
        return true;
    }
    if (!_point || !stick->IsHeld()) {
        Lift();
        const std::optional<Vec2> grabPoint = stick->IsHeld() ? std::nullopt : GrabPointOf(stick);
        if (!grabPoint) return false;
        Press(*grabPoint);
    }
    // A stick pressed just now may not count as held yet, so the press point stands in for its
    // centre.
    MoveTo((stick->IsHeld() ? stick->Center() : *_point) + OnScreen(direction) * stick->Reach());
    return true;
}

void Finger::Lift() {
    if (_point) Run::Get<Input>().TouchUp(_id, *_point);
    _point.reset();
    _stroke.reset();
}

void Finger::Press(Vec2 point) {
    Lift();
    _point = point;
    Run::Get<Input>().TouchDown(_id, point);
}

void Finger::MoveTo(Vec2 point) {
    // The exchange stores the new point and yields the old one, so an unmoved finger sends
    // nothing.
    if (std::exchange(_point, point) != point) Run::Get<Input>().TouchMove(_id, point);
}

}  // namespace Playtest
