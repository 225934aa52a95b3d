/*
 * Switches its own object off or on again through a delayed call, started by the opposite change.
 */
#include "framework/effects/DelayedActiveChanger.h"

#include "engine/tween/Tween.h"

namespace Vormex {

REGISTER_TYPE(DelayedActiveChanger);

void DelayedActiveChanger::Describe(Fields& fields) {
    fields.Optional("enable", _enable);
    fields.Optional("disable", _disable);
    fields.Optional("delay", _delay).AtLeast(0);
}

void DelayedActiveChanger::OnEnable() {
    // Matches pending calls when _enable is true, as SwitchLater marks its calls with the
    // identifier of true.
    Tween::Kill(Identity::OfValue(_enable));
    if (_disable) SwitchLater(false);
}

void DelayedActiveChanger::OnDisable() {
    Tween::Kill(Identity::OfValue(_disable));
    if (_enable) SwitchLater(true);
}

void DelayedActiveChanger::SwitchLater(bool active) {
    const auto change = [this, active] { GetObject()->SetActive(active); };
    // Unscaled counts real time, so slowed or paused game time does not stretch the delay.
    Tween::DelayedCall(this, _delay, change).Unscaled().Id(Identity::OfValue(true));
}

}  // namespace Vormex
