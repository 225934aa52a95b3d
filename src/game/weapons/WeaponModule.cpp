/*
 * Keeps the weapons that the character has taken up and puts one of them in hand, starting with
 * the default one at injection. A weapon is created from its template the first time its id is
 * asked for, and found again after that. When the character dies, all carried weapons stop
 * shooting, not just the current one.
 */
#include "game/weapons/WeaponModule.h"

#include "framework/animation/AnimatorLinker.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/weapons/Weapon.h"

namespace GameCore {

REGISTER_TYPE(WeaponModule);

void WeaponModule::Describe(Fields& fields) {
    fields.Required("weaponsContainer", _weaponsContainer);
    fields.Required("defaultWeapon", _defaultWeapon);
}

Ref<Weapon> WeaponModule::currentWeapon() const {
    return _currentWeapon;
}

void WeaponModule::SetWeapon(Ref<WeaponConfig> config) {
    const Ref<Weapon> weapon = FindOrCreate(*config);
    // Off comes before on, because both may be the same weapon: the other way round it would end
    // up switched off.
    if (_currentWeapon) _currentWeapon->GetObject()->SetActive(false);
    _currentWeapon = weapon;
    weapon->GetObject()->SetActive(true);
    // Followers read currentWeapon() when they hear this, so it must come after the switch.
    onChangedWeapon.Dispatch();
}

void WeaponModule::OnInject() {
    SetWeapon(_defaultWeapon);
}

Listeners WeaponModule::GetListeners() {
    return {player()->healthModule()->onDie.On(this, &WeaponModule::StopAllWeapons)};
}

Ref<Weapon> WeaponModule::FindOrCreate(const WeaponConfig& config) {
    for (const Ref<Weapon>& weapon : _weapons) {
        // This compares the id in the weapon's own config. If its template named another id, the
        // weapon would not be found again and each call would create one more.
        if (weapon->config()->id == config.id) return weapon;
    }
    const Ref<Weapon> weapon = diContainer->Instantiate(config.weaponTemplate, _weaponsContainer);
    weapon->GetObject()->ResetLocalPose();
    weapon->SetAnimatorLinker(player()->animatorLinker());
    _weapons.push_back(weapon);
    return weapon;
}

void WeaponModule::StopAllWeapons() {
    for (const Ref<Weapon>& weapon : _weapons) weapon->StopShootingInternal();
}

}  // namespace GameCore
