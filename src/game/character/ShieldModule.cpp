/*
 * Builds the shield on VitalModule's stored amount, announcing changes of either the amount or its
 * maximum through one signal.
 */
#include "game/character/ShieldModule.h"

namespace GameCore {

REGISTER_TYPE(ShieldModule);

void ShieldModule::SetAmount(float value) {
    if (Store(value, true)) AnnounceShield();
}

void ShieldModule::SetShieldMaxAndCurrent(float value) {
    _maximum.SetStartValue(value);
    SetAmount(value);
}

void ShieldModule::Damage(float damage) {
    // The amount is updated first, so whatever OnDamage triggers already sees the new shield.
    SetAmount(amount() - damage);
    OnDamage(damage);
}

void ShieldModule::OnEnable() {
    _maximum.onChange.On(this, &ShieldModule::AnnounceShield);
}

void ShieldModule::OnDisable() {
    // Refills for the next enable by writing the field directly, which sends no change signal.
    _current = maxShieldAmount();
    _maximum.onChange.Off(this, &ShieldModule::AnnounceShield);
}

void ShieldModule::AnnounceShield() {
    onShieldChange.Dispatch(amount());
}

}  // namespace GameCore
