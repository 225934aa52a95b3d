/*
 * Rates stands on one scale, as shares of the hero's health, so that weapons, healing and other
 * effects can be compared. Stands that are not on offer, too little use or too dear are dropped
 * before the best is taken. Cards skip that scale: the rarest affordable ones are kept and one is
 * drawn at random.
 */
#include "tests/playtest/players/Shopper.h"

#include "framework/wallet/CurrencyModel.h"
#include "game/actions/PlayerActions.h"
#include "game/character/PlayerView.h"
#include "game/stands/SelectEffectView.h"
#include "game/stands/SelectWeaponView.h"
#include "game/upgrades/SelectableUpgradeConfig.h"
#include "game/upgrades/SelectableUpgradeView.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponConfig.h"
#include "game/weapons/WeaponModule.h"

namespace Playtest::Shopper {
namespace {

// Worth is counted in shares of the hero's health.
constexpr float ArmorWorth = 0.25f;
constexpr float RarityStepWorth = 0.4f;
/// Firepower only decides between weapons of one rarity, since it leaves range, pellets and special skills out.
constexpr float FirepowerWorth = 0.1f;
constexpr float LeastWorth = 0.15f;

// Damage per second over a full cycle of emptying and recharging. With damage 10, 5 shots,
// interval 0.2 and recharge 1 it is 50 / 2 = 25. The floor of one time step avoids a division by
// zero.
float Firepower(const WeaponConfig& weapon) {
    const auto shots = static_cast<float>(weapon.bulletsAmount);
    return weapon.damage * shots / std::max(shots * weapon.shootingInterval + weapon.rechargeTime, Time::Step);
}

float WeaponWorth(const SceneReader& scene, const WeaponConfig& offer) {
    const Ref<Weapon> weapon = scene.hero->weaponModule()->currentWeapon();
    const WeaponConfig& held = weapon ? *weapon->config() : offer;
    // Bare hands count as rarity -1, so even an offer of rarity 0 is one step up.
    const int steps = static_cast<int>(offer.rarity) - (weapon ? static_cast<int>(held.rarity) : -1);
    // Equal weapons share 0.5. One rarity step up at equal firepower is worth 0.4 + 0.1 * 0.5 =
    // 0.45; at the same rarity the worth stays within 0.1, below LeastWorth.
    const float firepowerShare = Firepower(offer) / std::max(Firepower(offer) + Firepower(held), 1.0f);
    return RarityStepWorth * static_cast<float>(steps) + FirepowerWorth * firepowerShare;
}

float WorthOf(const SceneReader& scene, Ref<ItemStandView> stand) {
    if (const auto weapon = stand.As<SelectWeaponView>()) return WeaponWorth(scene, *weapon->config());
    const auto heals = [](const auto& action) { return !!action.template As<PlayerHealSelectableUpgradeAction>(); };
    const ActionTemplates& actions = stand.As<SelectEffectView>()->config()->selectableUpgradeActions;
    // Healing is worth the health that is missing: at 90% health 0.1, which is passed over, and at
    // 60% health 0.4, which beats the flat 0.25 of other effects.
    return std::ranges::any_of(actions, heals) ? 1 - scene.HeroHealthShare() : ArmorWorth;
}

template <class Offer>
void DropUnaffordable(const SceneReader& scene, std::vector<Ref<Offer>>& offers) {
    std::erase_if(offers,
                  [&](const auto& offer) { return static_cast<float>(offer->price()) > scene.coins->amount(); });
}

}  // namespace

Ref<ItemStandView> ChooseStand(const SceneReader& scene, std::vector<Ref<ItemStandView>> stands, bool mustTakeOne) {
    const auto worth = [&](Ref<ItemStandView> stand) { return WorthOf(scene, stand); };
    std::erase_if(
        stands, [&](const auto& stand) { return !stand->isOnOffer() || (!mustTakeOne && worth(stand) < LeastWorth); });
    DropUnaffordable(scene, stands);
    // When one must be taken, the result can still be empty, as nothing unaffordable is ever
    // chosen.
    return stands.empty() ? nullptr : std::ranges::max(stands, {}, worth);
}

Ref<SelectableUpgradeView> ChooseCard(const SceneReader& scene, std::vector<Ref<SelectableUpgradeView>> cards,
                                      RandomSource& random) {
    DropUnaffordable(scene, cards);
    if (cards.empty()) return {};
    const auto rarityOf = [](const auto& card) { return card->config()->rarity; };
    const Rarity rarest = rarityOf(std::ranges::max(cards, {}, rarityOf));
    std::erase_if(cards, [&](const auto& card) { return rarityOf(card) != rarest; });
    return AnyOf(cards, random);
}

}  // namespace Playtest::Shopper
