#pragma once

#include "game/weapons/WeaponFollower.h"

namespace GameCore {

/// Keeps the character in the pose that goes with the weapon in hand.
class WeaponCarrier : public WeaponFollower {
protected:
    Listeners Follow(Weapon& weapon) override;
    void OnDisable() override;

private:
    void RevertAll();
};

}  // namespace GameCore
