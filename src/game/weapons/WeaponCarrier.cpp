/*
 * Puts the character into the handling animation of the weapon in hand. On a change it first
 * reverts the animations of all carried weapons, so nothing of the last pose remains, and then
 * applies the new one, if there is one.
 */
#include "game/weapons/WeaponCarrier.h"

#include "framework/animation/AnimationApplier.h"
#include "game/character/PlayerView.h"
#include "game/weapons/WeaponModule.h"

namespace GameCore {

REGISTER_TYPE(WeaponCarrier);

Listeners WeaponCarrier::Follow(Weapon& weapon) {
    RevertAll();
    if (weapon.handleAnimation()) weapon.handleAnimation()->Apply(player()->animatorLinker());
    return {};
}

void WeaponCarrier::OnDisable() {
    WeaponFollower::OnDisable();
    // Reverting needs the player, which is there only after injection.
    if (injected()) RevertAll();
}

void WeaponCarrier::RevertAll() {
    for (const Ref<Weapon>& weapon : player()->weaponModule()->weapons()) {
        if (weapon->handleAnimation()) weapon->handleAnimation()->Revert(player()->animatorLinker());
    }
}

}  // namespace GameCore
