#pragma once

#include "game/rooms/RoomConfig.h"

namespace GameCore {

class SelectableUpgradeConfig;
class WeaponConfig;
class WeaponsGroupConfig;

/// A price of 0 or less is free.
inline constexpr int FreeOfCharge = -1;

/// What a weapon room offers.
class WeaponsRoomConfig : public RoomConfig {
public:
    void Describe(Fields& fields) override;

    /// One weapon per stand, fewer when the offers run out. Each failed attempt at the level moves a proposed weapon
    /// one step along the group; what is held or offered already gives way to a random other. `held` may be empty.
    std::vector<Ref<WeaponConfig>> ChooseOffers(std::size_t stands, Ref<WeaponConfig> held, int retriesCount) const;

    Ref<WeaponsGroupConfig> possibleWeaponsGroup;
    std::vector<Ref<WeaponConfig>> proposedWeapons;
};

/// The heal and armor offers of a heal room or a shop.
class HealArmorOffersConfig : public RoomConfig {
public:
    void Describe(Fields& fields) override;

    Ref<SelectableUpgradeConfig> healConfig;
    int healPrice = FreeOfCharge;
    Ref<SelectableUpgradeConfig> armorConfig;
    int armorPrice = FreeOfCharge;
};

/// What a heal room offers.
class HealArmorRoomConfig : public HealArmorOffersConfig {};

/// What a shop sells.
class ShopRoomConfig : public HealArmorOffersConfig {
public:
    void Describe(Fields& fields) override;

    /// The additional weapon for someone who holds the shop's own. `held` may be empty.
    Ref<WeaponConfig> WeaponFor(Ref<WeaponConfig> held) const;

    Ref<WeaponConfig> weaponConfig;
    Ref<WeaponConfig> additionalWeaponConfig;
    int weaponPrice = FreeOfCharge;
};

}  // namespace GameCore
