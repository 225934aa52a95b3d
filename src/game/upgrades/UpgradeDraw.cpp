/*
 * Draws the upgrades for a set of cards. Each card first gets a rarity from a random number, then
 * a random offer of that rarity.
 */
#include "game/upgrades/UpgradeDraw.h"

namespace GameCore {
namespace {

auto Is(Rarity rarity) {
    return [rarity](const Ref<SelectableUpgradeConfig>& config) { return config->rarity == rarity; };
}

}  // namespace

Rarity DrawnRarity(const SelectUpgradeSettings& settings, const UpgradeConfigs& offers, float number) {
    const auto isOffered = [&](Rarity rarity) { return std::ranges::any_of(offers, Is(rarity)); };
    if (number < settings.epicChance && isOffered(Rarity::Epic)) return Rarity::Epic;
    // With chances of 0.1 and 0.3, 0.05 gives Epic. Without an Epic among the offers it passes
    // this test instead and gives Rare.
    if (number < settings.epicChance + settings.rareChance && isOffered(Rarity::Rare)) return Rarity::Rare;
    return Rarity::Fine;
}

UpgradeConfigs DrawUpgrades(const SelectUpgradeSettings& settings, UpgradeConfigs offers, std::size_t cards) {
    UpgradeConfigs drawn;
    while (drawn.size() < cards) {
        const auto fits = Is(DrawnRarity(settings, offers, Random::Value()));
        const Ref<SelectableUpgradeConfig> offer = ArrayExtensions::Random(offers, fits);
        // Only this function's own copy shrinks, so the next rarity is judged by what is left.
        ArrayExtensions::Remove(offers, offer);
        drawn.push_back(offer ? offer : ArrayExtensions::Random(settings.selectableUpgradeConfigsGroup->items, fits));
    }
    return drawn;
}

}  // namespace GameCore
