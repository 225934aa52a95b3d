#include "game/character/VitalModule.h"

#include "framework/helpers/NumberExtensions.h"

namespace GameCore {

float VitalModule::amount() const {
    if (_current == Unset) _current = _maximum.Value();
    return _current;
}

void VitalModule::Heal(float points) {
    SetAmount(amount() + points);
    OnHeal(points);
}

bool VitalModule::Store(float value, bool dispatchDamageHealEvents) {
    const float previous = amount();
    const float next = Clamp(value, 0, _maximum.Value());
    // The last sliver must be able to go, or whoever is left with it could never die.
    const bool runsOut = previous > 0 && next <= 0;
    if (!runsOut && NumberExtensions::IsEqual(previous, next)) return false;

    if (dispatchDamageHealEvents) (previous > next ? onDamage : onHeal).Dispatch(std::abs(next - previous));
    _current = next;
    return true;
}

}  // namespace GameCore
