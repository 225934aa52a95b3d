/*
 * Displays a weapon and equips the character with it once it is selected. SetData stores the
 * config that the popup and the swap read later, and builds the display model. Taking sets the
 * weapon, plays the effects, switches the displayed weapon off and finishes through the base
 * class.
 */
#include "game/stands/SelectWeaponView.h"

#include "framework/sound/SoundPool.h"
#include "game/character/PlayerView.h"
#include "game/stands/SelectItemPopUp.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponConfig.h"
#include "game/weapons/WeaponModule.h"

namespace GameCore {

REGISTER_TYPE(SelectWeaponView);

void SelectWeaponView::Describe(Fields& fields) {
    ItemStandView::Describe(fields);
    fields.Required("weaponVisible", _weaponVisible);
    fields.Required("weaponDemonstrationContainer", _weaponDemonstrationContainer);
    fields.Optional("outlines", _outlines);
    fields.Required("popUp", _popUp);
}

void SelectWeaponView::SetData(Ref<WeaponConfig> config, int price, bool disappearOnRoomEnd) {
    _weaponConfig = config;
    SetTerms(price, disappearOnRoomEnd);
    diContainer->Instantiate(config->demonstrationTemplate, _weaponDemonstrationContainer);
    // Must follow the instantiation, so that the outlines pick up the renderers of the new model.
    for (const Ref<Outline>& outline : _outlines) outline->RefreshRenderers();
}

Ref<SelectItemPopUp> SelectWeaponView::popUp() const {
    return _popUp;
}

void SelectWeaponView::FillPopUp() {
    _popUp->SetData(_weaponConfig);
}

void SelectWeaponView::OnSelectWeapon() {
    WeaponModule& weapons = *playerView->weaponModule();
    weapons.SetWeapon(_weaponConfig);
    PlayTakenEffects();
    // Asked for after SetWeapon, so the sound is that of the weapon just taken; a weapon without a
    // pool stays silent.
    if (const Ref<SoundPool> sound = weapons.currentWeapon()->rechargeSoundPool()) sound->PlaySound();
    _weaponVisible->SetActive(false);
    FinishTaking();
}

}  // namespace GameCore
