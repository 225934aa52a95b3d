/*
 * Turns a finger's drag, or the keyboard axes while no finger holds the stick, into a tilt no
 * longer than 1. A press notes the base's home and moves the base under the finger, and a release
 * takes it back. Each source ends in Tilt, which also places the knob.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

REGISTER_TYPE(Joystick);

void Joystick::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("base", _base);
    fields.Optional("knob", _knob);
    fields.Optional("radius", _radius).Positive();
}

Vec2 Joystick::Center() const {
    return IsHeld() ? _grabbedAt : RectTransform::WorldRectOf(_base ? *_base->GetObject() : *GetObject()).Center();
}

float Joystick::Reach() const {
    return _radius * GetObject()->WorldScale().x;
}

void Joystick::FollowKeys() {
    if (IsHeld()) return;
    const Input& input = Run::Get<Input>();
    const Vec2 keys(input.Axis("Horizontal"), input.Axis("Vertical"));
    // Keys steer only if a touch at the centre would reach this control, so whatever covers the
    // stick blocks them too.
    const bool steers = keys != Vec2(0) && IsUsable() && TouchRouter::HitAt(Center()).control.Get() == this;
    Tilt(steers ? keys : Vec2(0));
}

void Joystick::OnEnable() {
    Run::Get<UiSystem>().joysticks.emplace_back(this);
}

void Joystick::OnDisable() {
    std::erase(Run::Get<UiSystem>().joysticks, Ref(this));
    Tilt(Vec2(0));
}

void Joystick::OnPress(Vec2 position) {
    _grabbedAt = position;
    Tilt(Vec2(0));
    if (!_base) return;
    _home = _base->AnchoredPosition();
    SceneObject& base = *_base->GetObject();
    base.SetPosition(base.Position() + Vec3(position - _base->WorldRect().Center(), 0));
}

void Joystick::OnDrag(Vec2 position) {
    // With a reach of 112 pixels, dragging 56 to the right tilts by 0.5.
    Tilt((position - _grabbedAt) / std::max(Reach(), 1.0f));
}

void Joystick::OnRelease(bool) {
    Tilt(Vec2(0));
    if (_base) _base->SetAnchoredPosition(_home);
}

void Joystick::Tilt(Vec2 tilt) {
    // Only shortens: (1, 1) becomes about (0.71, 0.71), while (0.5, 0) stays.
    tilt /= std::max(glm::length(tilt), 1.0f);
    if (tilt == _tilt) return;
    _tilt = tilt;
    if (_knob) _knob->SetAnchoredPosition(tilt * _radius);
}

}  // namespace Engine
