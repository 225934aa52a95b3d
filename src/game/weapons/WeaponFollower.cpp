#include "game/weapons/WeaponFollower.h"

#include "game/character/PlayerView.h"
#include "game/weapons/WeaponModule.h"

namespace GameCore {

Ref<PlayerView> WeaponFollower::player() const {
    return playerView;
}

Listeners WeaponFollower::GetListeners() {
    // This runs at the end of the start-up and after every spell of being disabled, in which a change may be missed.
    OnChangedWeapon();
    return {playerView->weaponModule()->onChangedWeapon.On(this, &WeaponFollower::OnChangedWeapon)};
}

void WeaponFollower::OnChangedWeapon() {
    _weaponListeners.Off();
    _currentWeapon = playerView->weaponModule()->currentWeapon();
    if (_currentWeapon) _weaponListeners = Follow(*_currentWeapon);
}

}  // namespace GameCore
