/*
 * Spends a no-damage charge first, so the dodge roll happens only when the charge count is zero or
 * below, and passes other hits to the health module.
 */
#include "game/character/GetDamageModule.h"

#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"

namespace GameCore {

REGISTER_TYPE(GetDamageModule);

void GetDamageModule::Damage(float damage) {
    if (_noDamageHits > 0) {
        --_noDamageHits;
        onNoDamage.Dispatch();
    } else if (Random::Value() < _dodgeChance.Value()) {
        onDodge.Dispatch();
    } else {
        player()->healthModule()->Damage(damage);
    }
}

}  // namespace GameCore
