#pragma once

#include "game/character/VitalModule.h"

namespace GameCore {

/// The character's shield: points that take a hit before health does.
class ShieldModule : public VitalModule {
public:
    ModifiedValue<float>& maxShieldModifier() { return _maximum; }
    float maxShieldAmount() const { return _maximum.Value(); }

    void SetAmount(float value) override;
    void SetShieldMaxAndCurrent(float value);
    void Damage(float damage);

    TheSignal<float> onShieldChange;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AnnounceShield();
};

}  // namespace GameCore
