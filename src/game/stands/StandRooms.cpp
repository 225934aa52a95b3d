/*
 * Fills the stands of weapon, heal and shop rooms from their configs, and ends a room when
 * something is taken. SetRoomConfig first stores the config through RoomView, because the typed
 * accessors read it back from there, and then gives each stand its item and terms. OnStartRoom
 * begins listening to the stands and OnEndRoom stops. CheckConfig compares a config with what the
 * room's template and a player without coins need.
 */
#include "game/stands/StandRooms.h"

#include <span>

#include "game/character/PlayerView.h"
#include "game/level/LevelManager.h"
#include "game/stands/SelectEffectView.h"
#include "game/stands/SelectWeaponView.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponConfig.h"
#include "game/weapons/WeaponModule.h"

namespace GameCore {

REGISTER_TYPE(SelectWeaponRoomView);
REGISTER_TYPE(SelectEffectRoomView);
REGISTER_TYPE(ShopRoom);

void StandRoom::OnStartRoom() {
    for (const Ref<ItemStandView>& stand : GetObject()->FindAllInChildren<ItemStandView>()) {
        _standListeners.Add(stand->onSelect.Once(this, &StandRoom::EndRoomUnlessEnded));
    }
}

void StandRoom::OnEndRoom() {
    // A shop's stands stay open after this, so what is bought there later no longer reaches the
    // room.
    _standListeners.Off();
}

Ref<WeaponConfig> StandRoom::HeldWeapon() const {
    const Ref<Weapon> weapon = playerView->weaponModule()->currentWeapon();
    return weapon ? weapon->config() : nullptr;
}

std::vector<Ref<SelectWeaponView>> SelectWeaponRoomView::selectWeaponViews() const {
    return GetObject()->FindAllInChildren<SelectWeaponView>();
}

void SelectWeaponRoomView::CheckConfig(const RoomConfig& config, const Checker& check) const {
    const auto& offers = RequireKind<WeaponsRoomConfig>(config, check);
    const std::size_t stands = selectWeaponViews().size();
    check.That(stands > 0, "this weapon room's template has no stand");
    check.That(offers.proposedWeapons.size() >= stands, fmt::format("{} stands need as many proposed weapons", stands));
    const auto& group = offers.possibleWeaponsGroup->items;
    // Also serves as the condition of count_if below, where any count above 0 means that the
    // weapon belongs to the group.
    const auto timesInGroup = [&](const Ref<WeaponConfig>& weapon) {
        return std::ranges::count(group, weapon->id, [](const auto& member) { return member->id; });
    };
    // Only proposals from the group use up the pool, so the others don't count towards the weapons
    // needed.
    const auto drawn = std::ranges::count_if(std::span(offers.proposedWeapons).first(stands), timesInGroup);
    for (const Ref<WeaponConfig>& held : group) {
        // Tests each weapon the character might hold. A group of 4 different weapons leaves 3
        // besides the held one, which is enough for 3 drawn offers but not for 4.
        check.That(std::ssize(group) - timesInGroup(held) >= drawn,
                   fmt::format("{} stands need as many possible weapons besides a held {}", drawn, held->id));
    }
}

void SelectWeaponRoomView::SetRoomConfig(Ref<RoomConfig> config) {
    RoomView::SetRoomConfig(config);
    const auto stands = selectWeaponViews();
    // The held weapon is read at this moment, so the offers don't follow a weapon change that
    // happens afterwards.
    const auto offers =
        weaponsRoomConfig()->ChooseOffers(stands.size(), HeldWeapon(), levelManager->levelConfig()->retriesCount());
    for (std::size_t i = 0; i < stands.size(); ++i) {
        if (i < offers.size()) {
            stands[i]->SetData(offers[i], FreeOfCharge, /*disappearOnRoomEnd=*/true);
        } else {
            // There can be fewer offers than stands, and a stand without an offer has no weapon to
            // show in its popup.
            stands[i]->Hide();
        }
    }
}

void HealArmorStandsRoom::Describe(Fields& fields) {
    RoomView::Describe(fields);
    fields.Required("healEffectView", _healEffectView);
    fields.Required("armorEffectView", _armorEffectView);
}

void HealArmorStandsRoom::FillStands(const HealArmorOffersConfig& config, bool disappearOnRoomEnd) {
    _healEffectView->SetData(config.healConfig, config.healPrice, disappearOnRoomEnd);
    _armorEffectView->SetData(config.armorConfig, config.armorPrice, disappearOnRoomEnd);
}

// The cheaper offer decides. Heal at 50 and armor at -1 give -1, so the base check is skipped; 50
// and 30 give 30, and it runs.
void SelectEffectRoomView::CheckConfig(const RoomConfig& config, const Checker& check) const {
    const auto& offers = RequireKind<HealArmorRoomConfig>(config, check);
    // A player without coins must still get out.
    if (std::min(offers.healPrice, offers.armorPrice) > 0) RoomView::CheckConfig(config, check);
}

void SelectEffectRoomView::SetRoomConfig(Ref<RoomConfig> config) {
    RoomView::SetRoomConfig(config);
    FillStands(*healArmorRoomConfig(), /*disappearOnRoomEnd=*/true);
}

void ShopRoom::Describe(Fields& fields) {
    HealArmorStandsRoom::Describe(fields);
    fields.Required("selectWeaponView", _selectWeaponView);
}

// One free item among the three is enough to skip the base check: prices of 20, -1 and 40 have the
// minimum -1.
void ShopRoom::CheckConfig(const RoomConfig& config, const Checker& check) const {
    const auto& offers = RequireKind<ShopRoomConfig>(config, check);
    if (std::min({offers.healPrice, offers.armorPrice, offers.weaponPrice}) > 0) RoomView::CheckConfig(config, check);
}

void ShopRoom::SetRoomConfig(Ref<RoomConfig> config) {
    RoomView::SetRoomConfig(config);
    const ShopRoomConfig& shop = *shopRoomConfig();
    FillStands(shop, /*disappearOnRoomEnd=*/false);
    // Chosen by the weapon held when the config is set, so a character who already carries the
    // main weapon finds the additional one.
    _selectWeaponView->SetData(shop.WeaponFor(HeldWeapon()), shop.weaponPrice, /*disappearOnRoomEnd=*/false);
}

}  // namespace GameCore
