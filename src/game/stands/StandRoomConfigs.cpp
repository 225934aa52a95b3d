/*
 * Decides what the stands offer. A weapon room shifts each proposed weapon along the group by the
 * number of retries, and draws a random one from the remaining pool when the shifted one can't be
 * offered. A shop swaps in its additional weapon when the character already holds the main one.
 */
#include "game/stands/StandRoomConfigs.h"

#include "framework/configs/Tuning.h"
#include "framework/helpers/ArrayExtensions.h"
#include "game/upgrades/SelectableUpgradeConfig.h"
#include "game/weapons/WeaponConfig.h"

namespace GameCore {
namespace {

using Weapons = std::vector<Ref<WeaponConfig>>;

const std::string& IdOf(const Ref<WeaponConfig>& weapon) {
    return weapon->id;
}

// Works on its own copy of the list, so sorting and erasing leave the config's group as it was.
Weapons PoolWithout(Weapons weapons, Ref<WeaponConfig> held) {
    std::ranges::stable_sort(weapons, {}, [](const auto& weapon) { return weapon->rarity; });
    if (held) std::erase_if(weapons, [&](const auto& weapon) { return weapon->id == held->id; });
    return weapons;
}

}  // namespace

REGISTER_TYPE(WeaponsRoomConfig);
REGISTER_TYPE(HealArmorRoomConfig);
REGISTER_TYPE(ShopRoomConfig);

void WeaponsRoomConfig::Describe(Fields& fields) {
    RoomConfig::Describe(fields);
    fields.Required("possibleWeaponsGroup", possibleWeaponsGroup);
    fields.Required("proposedWeapons", proposedWeapons);
}

Weapons WeaponsRoomConfig::ChooseOffers(std::size_t stands, Ref<WeaponConfig> held, int retriesCount) const {
    const Weapons& group = possibleWeaponsGroup->items;
    Weapons pool = PoolWithout(group, held);
    Weapons offers;
    for (std::size_t i = 0; i < std::min(stands, proposedWeapons.size()); ++i) {
        const auto inGroup = std::ranges::find(group, proposedWeapons[i]->id, IdOf);
        if (inGroup == group.end()) {
            // A proposal from outside the group is offered as it stands: no shift by retries, no
            // comparison with the held weapon, and nothing taken from the pool.
            offers.push_back(proposedWeapons[i]);
            continue;
        }
        if (pool.empty()) break;
        // With B proposed from a group of A, B and C, one retry gives index 2, which is C. Two
        // retries give index 3, past the end, so a random weapon from the pool steps in.
        const auto moved = inGroup - group.begin() + retriesCount;
        Ref<WeaponConfig> offer = moved >= 0 && moved < std::ssize(group) ? group[moved] : nullptr;
        if (!offer || std::ranges::count(pool, offer->id, IdOf) == 0) offer = ArrayExtensions::Random(pool);
        // Later stands then no longer find this weapon in the pool and can't offer it through the
        // group again.
        std::erase(pool, offer);
        offers.push_back(offer);
    }
    return offers;
}

void HealArmorOffersConfig::Describe(Fields& fields) {
    RoomConfig::Describe(fields);
    fields.Required("healConfig", healConfig);
    fields.Optional("healPrice", healPrice).Within(FreeOfCharge, Tuning::LargestPayment);
    fields.Required("armorConfig", armorConfig);
    fields.Optional("armorPrice", armorPrice).Within(FreeOfCharge, Tuning::LargestPayment);
}

void ShopRoomConfig::Describe(Fields& fields) {
    HealArmorOffersConfig::Describe(fields);
    fields.Required("weaponConfig", weaponConfig);
    fields.Required("additionalWeaponConfig", additionalWeaponConfig);
    fields.Optional("weaponPrice", weaponPrice).Within(FreeOfCharge, Tuning::LargestPayment);
}

Ref<WeaponConfig> ShopRoomConfig::WeaponFor(Ref<WeaponConfig> held) const {
    // Matched by id; with nothing held, the main weapon is offered.
    return held && held->id == weaponConfig->id ? additionalWeaponConfig : weaponConfig;
}

}  // namespace GameCore
