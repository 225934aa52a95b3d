/*
 * Turns a finger's place on the track into a value between the limits, and shows it. A press or
 * drag ends in SetValue, which clamps, updates the fill and handle through ShowValue, and then
 * raises onValueChanged. OnBuilt clamps and shows the starting value without raising the event.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

REGISTER_TYPE(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    // A slider may cover any span; its check keeps min below max, and the value is clamped into it.
    fields.Optional("min", _min).AnyValue();
    fields.Optional("max", _max).AnyValue();
    fields.Optional("value", _value).AnyValue();
    fields.Optional("fill", _fill);
    fields.Optional("handle", _handle);
}

void Slider::Check(const Checker& check) {
    check.That(_min < _max, "a slider's min must be below its max");
    check.That(!_handle || _handle->GetObject()->Parent(), "a slider's handle needs a parent to slide in");
}

void Slider::SetValue(float value) {
    value = Clamp(value, _min, _max);
    // Dragging on past an end therefore raises nothing more.
    if (value == _value) return;
    _value = value;
    ShowValue();
    onValueChanged.Raise(value);
}

void Slider::OnBuilt() {
    _value = Clamp(_value, _min, _max);
    ShowValue();
}

void Slider::OnDrag(Vec2 position) {
    const Rect track = RectTransform::WorldRectOf(_handle ? *_handle->GetObject()->Parent() : *GetObject());
    // On a track from 100 to 300 with limits 0 and 10, a finger at 150 sets 2.5.
    SetValue(Lerp(_min, _max, InverseLerp(track.min.x, track.max.x, position.x)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->fillAmount = share;
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

}  // namespace Engine
