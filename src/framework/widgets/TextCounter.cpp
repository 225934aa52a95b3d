/*
 * Animates the label from the number it shows to a new one, with a signal at the start and on
 * completion. ShowCount keeps _count equal to the number on the label.
 */
#include "framework/widgets/TextCounter.h"

#include "engine/tween/Tween.h"

namespace Vormex {

REGISTER_TYPE(TextCounter);

void TextCounter::Describe(Fields& fields) {
    fields.Required("targetText", _targetText);
    // Only shown, as the count starts.
    fields.Optional("startAmount", _startAmount).AnyValue();
    fields.Required("animationDuration", _animationDuration).AtLeast(0);
}

void TextCounter::SetCount(int count) {
    onChangeStarted.Dispatch();
    // A new count replaces the running tween and starts from the number now shown: stopped at 7, a
    // count of 20 runs from 7 to 20.
    Tween::Kill(this);
    Tween::Value(this, static_cast<float>(_count), static_cast<float>(count), _animationDuration,
                 [this](float value) { ShowCount(RoundToInt(value)); })
        .Id(this)
        .OnComplete([this] { onChangeCompleted.Dispatch(); });
}

void TextCounter::ShowCount(int count) {
    _count = count;
    _targetText->text = std::to_string(count);
}

}  // namespace Vormex
