#include "engine/ui/Button.h"

namespace Engine {
namespace {

constexpr Control::Look Pressed{.brightness = 0.88f, .sink = 3};
constexpr Control::Look Dimmed{.brightness = 0.55f};

}  // namespace

REGISTER_TYPE(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("feedback", _feedback);
}

Control::Look Button::CurrentLook() const {
    if (!_feedback) return {};
    if (!interactable) return Dimmed;
    return IsHeld() ? Pressed : Look();
}

void Button::OnRelease(bool onIt) {
    if (onIt) onClick.Raise();
}

}  // namespace Engine
