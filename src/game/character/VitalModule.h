#pragma once

#include <limits>

#include "framework/stats/ModifiedValue.h"
#include "game/Game.h"

namespace GameCore {

/// What health and shield have in common: points under a modifiable maximum, which start out full.
class VitalModule : public Component {
public:
    /// What is stored until the points are first read or set.
    static constexpr float Unset = std::numeric_limits<float>::lowest();

    float amount() const;
    virtual void SetAmount(float value) = 0;
    virtual void Heal(float points);

    /// These carry the points that were really lost or gained.
    TheSignal<float> onDamage;
    TheSignal<float> onHeal;

protected:
    virtual void OnDamage(float /*damage*/) {}
    virtual void OnHeal(float /*points*/) {}

    /// Clamps and stores the value; false when that is no change worth the name.
    bool Store(float value, bool dispatchDamageHealEvents);

    ModifiedValue<float> _maximum;
    mutable float _current = Unset;
};

}  // namespace GameCore
