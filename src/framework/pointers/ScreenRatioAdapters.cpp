/*
 * Divides the screen's width by its height, remaps the result and hands it to SetValue, through
 * which each subclass moves an object, stores the number or sets a camera distance. Validate keeps
 * nothing between calls, so it may run at any time and not just in the update pass.
 */
#include "framework/pointers/ScreenRatioAdapters.h"

namespace Vormex {

REGISTER_TYPE(MoveByScreenRatio);
REGISTER_TYPE(ValueByScreenRatio);
REGISTER_TYPE(CameraDistanceAdaptByScreenRatio);

void TinyAdaptByScreenRatio::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields.Optional("lowerRatio", _lowerRatio);
    fields.Optional("upperRatio", _upperRatio);
    // What a screen ratio maps to is the user's own: a distance, an offset or any value.
    fields.Optional("lowerRemap", _lowerRemap).AnyValue();
    fields.Optional("upperRemap", _upperRemap).AnyValue();
}

void TinyAdaptByScreenRatio::Check(const Checker& check) {
    check.That(_lowerRatio.y > 0 && _upperRatio.y > 0, "the height of a screen ratio must be above 0");
}

void TinyAdaptByScreenRatio::Validate() {
    // With the default fields the ratios run from 2/3 to 1: a 5:6 screen gives 0.5, and a 9:16 one
    // is clamped to 0.25.
    SetValue(RemapClamped(GetScreenWidth() / GetScreenHeight(), _lowerRatio.x / _lowerRatio.y,
                          _upperRatio.x / _upperRatio.y, _lowerRemap, _upperRemap));
}

void MoveByScreenRatio::Describe(Fields& fields) {
    TinyAdaptByScreenRatio::Describe(fields);
    fields.Required("direction", _direction);
}

void CameraDistanceAdaptByScreenRatio::Check(const Checker& check) {
    TinyAdaptByScreenRatio::Check(check);
    check.That(_virtualCamera.Get(), "there must be a VirtualCamera on the same object");
}

}  // namespace Vormex
