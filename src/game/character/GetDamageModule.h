#pragma once

#include "framework/stats/ModifiedValue.h"
#include "game/character/PlayerModule.h"

namespace GameCore {

/// The gate that every strike on the character passes: a no-damage charge or a dodge may cancel it.
class GetDamageModule : public PlayerModule {
public:
    ModifiedValue<float>& dodgeChance() { return _dodgeChance; }
    int noDamageHits() const { return _noDamageHits; }

    void Damage(float damage);
    /// A negative amount takes charges away, also below zero.
    void AddNoDamageHits(int amount) { _noDamageHits += amount; }

    TheSignal<> onNoDamage;
    TheSignal<> onDodge;

private:
    ModifiedValue<float> _dodgeChance;
    int _noDamageHits = 0;
};

}  // namespace GameCore
