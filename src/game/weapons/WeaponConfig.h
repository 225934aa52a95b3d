#pragma once

#include "framework/configs/DataConfig.h"
#include "game/Game.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace GameCore {

class BulletBase;
class Weapon;

/// Chooses the look of an offer, and changes no stat.
enum class WeaponRarity { Common, Fine, Rare, Epic };

/// One kind of weapon: how it is offered, its templates and its stats.
class WeaponConfig : public DataConfig {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// Configs with the same id are the same weapon.
    std::string id;
    std::string title;
    Ref<Sprite> icon;
    WeaponRarity rarity = WeaponRarity::Common;
    Ref<Weapon> weaponTemplate;
    Ref<BulletBase> bulletTemplate;
    /// What a weapon stand shows.
    Ref<SceneObject> demonstrationTemplate;
    float damage = 0;
    /// From 0 to 1.
    float critRate = 0;
    /// What a critical hit adds, as a share of the damage.
    float critDamage = 0;
    float range = 0;
    int bulletsAmount = 1;
    float shootingInterval = 0;
    float rechargeTime = 0;
    bool specialSkill = false;
    std::string specialSkillName;
};

/// The weapons that a room chooses its offers from.
class WeaponsGroupConfig : public GroupDataConfig<WeaponConfig> {};

}  // namespace GameCore
