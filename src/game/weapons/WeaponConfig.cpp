#include "game/weapons/WeaponConfig.h"

#include "engine/ui/Sprite.h"
#include "framework/configs/Tuning.h"
#include "game/weapons/Weapon.h"

namespace GameCore {

REGISTER_TYPE(WeaponConfig);
REGISTER_TYPE(WeaponsGroupConfig);

void WeaponConfig::Describe(Fields& fields) {
    fields.Required("id", id).NotEmpty();
    fields.Required("title", title);
    fields.Required("icon", icon);
    fields.Optional("rarity", rarity);
    fields.Required("weaponTemplate", weaponTemplate);
    fields.Required("bulletTemplate", bulletTemplate);
    fields.Required("demonstrationTemplate", demonstrationTemplate);
    fields.Required("damage", damage).Within(0.1, Tuning::MostPoints);
    fields.Optional("critRate", critRate).Within(0, 1);
    fields.Optional("critDamage", critDamage).Within(0, Tuning::LargestFactor);
    fields.Required("range", range).Positive().AtMost(Tuning::FarthestReach);
    fields.Required("bulletsAmount", bulletsAmount).Within(1, Weapon::LargestMagazine);
    fields.Required("shootingInterval", shootingInterval).Within(0, Tuning::LongestWait);
    fields.Required("rechargeTime", rechargeTime).Within(0, Tuning::LongestWait);
    fields.Optional("specialSkill", specialSkill);
    fields.Optional("specialSkillName", specialSkillName);
}

void WeaponConfig::Check(const Checker& check) {
    // The hero's weapons are told apart by id: taking up a second config of one id would hand back the first weapon.
    // One config may still stand several times in a group, which the stand rooms count by id.
    CheckUniqueAmongAll(*this, &WeaponConfig::id, "weapons", "id");
    check.That(weaponTemplate->config()->id == id, "its weaponTemplate must name a config with the same id");
}

}  // namespace GameCore
