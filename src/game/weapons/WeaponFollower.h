#pragma once

#include "game/weapons/Weapon.h"

namespace GameCore {

class PlayerView;

/// Follows whichever weapon the character has in hand, from the end of the start-up on. It may be a part of the
/// character, or stand anywhere else in the scene.
class WeaponFollower : public InjectableMono {
public:
    Ref<PlayerView> player() const;
    Ref<Weapon> currentWeapon() const { return _currentWeapon; }

protected:
    /// Catches up with the weapon, and gives the subscriptions that last until the next one.
    virtual Listeners Follow(Weapon& weapon) = 0;
    Listeners GetListeners() override;

private:
    void OnChangedWeapon();

    Injected<PlayerView> playerView{this};
    Ref<Weapon> _currentWeapon;
    Listeners _weaponListeners;
};

}  // namespace GameCore
