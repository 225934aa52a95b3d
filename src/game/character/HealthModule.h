#pragma once

#include "game/character/VitalModule.h"

namespace GameCore {

class ShieldModule;

/// The health of the character or an enemy. Switching it off brings it back alive and full.
class HealthModule : public VitalModule {
public:
    void Describe(Fields& fields) override;

    ModifiedValue<float>& maxHealthModifier() { return _maximum; }
    float maxHealthAmount() const { return _maximum.Value(); }
    float currentMaxHealth() const { return maxHealthAmount(); }
    /// As stored, so possibly Unset.
    float currentHealth() const { return _current; }
    bool isDead() const { return _isDead; }

    void SetAmount(float value) override { SetAmount(value, true); }
    void SetAmount(float value, bool dispatchDamageHealEvents);
    void SetHealthMaxAndCurrent(float value);
    /// The shield, if there is one, takes its share first.
    void Damage(float damage);
    void Die();
    void Revive();

    TheSignal<float> onHealthChange;
    TheSignal<> onDie;
    TheSignal<> onRevive;

protected:
    virtual void OnDie() {}
    virtual void OnRevive() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void AnnounceHealth();

    Ref<ShieldModule> _shieldModule;
    bool _isDead = false;
};

}  // namespace GameCore
