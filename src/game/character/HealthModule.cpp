/*
 * Applies damage to the shield and then to health, and announces each stored change before any
 * death. Damage and revival both go through SetAmount, so listeners hear of them in the same way.
 */
#include "game/character/HealthModule.h"

#include "game/character/ShieldModule.h"

namespace GameCore {

REGISTER_TYPE(HealthModule);

void HealthModule::Describe(Fields& fields) {
    fields.Optional("shieldModule", _shieldModule);
}

void HealthModule::SetAmount(float value, bool dispatchDamageHealEvents) {
    if (!Store(value, dispatchDamageHealEvents)) return;
    // Read before the announcement, so a listener that changes the health there cannot alter this
    // verdict.
    const bool isFatal = _current <= 0;
    AnnounceHealth();
    if (isFatal) Die();
}

void HealthModule::SetHealthMaxAndCurrent(float value) {
    _maximum.SetStartValue(value);
    SetAmount(value);
}

void HealthModule::Damage(float damage) {
    if (_isDead) return;

    float rest = damage;
    if (_shieldModule && _shieldModule->amount() > 0) {
        const float absorbed = std::min(damage, _shieldModule->amount());
        _shieldModule->Damage(absorbed);
        rest -= absorbed;
    }
    // A shield of 30 takes 30 of a 50 hit and leaves 20 for health. A hit of 20 ends here, without
    // a health change or OnDamage.
    if (rest <= 0) return;
    SetAmount(amount() - rest);
    OnDamage(damage);
}

void HealthModule::Die() {
    // Set before anyone is told, so damage dealt in response to the death is ignored.
    _isDead = true;
    OnDie();
    onDie.Dispatch();
}

void HealthModule::Revive() {
    _isDead = false;
    SetAmount(maxHealthAmount());
    OnRevive();
    onRevive.Dispatch();
}

void HealthModule::OnEnable() {
    _maximum.onChange.On(this, &HealthModule::AnnounceHealth);
}

void HealthModule::OnDisable() {
    Revive();
    _maximum.onChange.Off(this, &HealthModule::AnnounceHealth);
}

void HealthModule::AnnounceHealth() {
    onHealthChange.Dispatch(amount());
}

}  // namespace GameCore
