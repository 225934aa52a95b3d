/*
 * Turns test gestures into input events on the current run. Every gesture comes down to Feed,
 * which sends one event and then runs one frame, so a tap takes two frames and a drag three.
 * Objects are touched at their centre, computed once before the finger goes down.
 */
#include "tests/support/Touches.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchRouter.h"

namespace Testing {

using namespace Engine;

namespace {

void Feed(void (Input::*touch)(int, Vec2), Vec2 position, int finger) {
    (Run::Get<Input>().*touch)(finger, position);
    // A frame for each event keeps a press and its lift from arriving together.
    Run::Current().Frame(Time::Step);
}

}  // namespace

Vec2 CenterOf(Ref<SceneObject> object) {
    return RectTransform::WorldRectOf(*object).Center();
}

bool CanTouch(Ref<SceneObject> object) {
    const Ref<SceneObject> hit = TouchRouter::HitAt(CenterOf(object)).object;
    // A child drawn over the middle counts as a hit on the object; an unrelated object covering it
    // does not.
    return hit && hit->IsInside(*object);
}

void Press(Vec2 position, int finger) {
    Feed(&Input::TouchDown, position, finger);
}

void MoveFinger(Vec2 position, int finger) {
    Feed(&Input::TouchMove, position, finger);
}

void Lift(Vec2 position, int finger) {
    Feed(&Input::TouchUp, position, finger);
}

void Tap(Vec2 position, int finger) {
    Press(position, finger);
    Lift(position, finger);
}

void Tap(Ref<SceneObject> object, int finger) {
    Tap(CenterOf(object), finger);
}

void Tap(Ref<Component> component, int finger) {
    Tap(CenterOf(component->GetObject()), finger);
}

void Drag(Ref<SceneObject> object, Vec2 by, int finger) {
    const Vec2 from = CenterOf(object);
    Press(from, finger);
    MoveFinger(from + by, finger);
    Lift(from + by, finger);
}

}  // namespace Testing
