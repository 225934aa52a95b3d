/*
 * Describes the roll's settings and looks up the price and the look of a rarity, both through
 * EntryOf, which searches the matching list.
 */
#include "game/upgrades/SelectUpgradeSettings.h"

#include "framework/configs/Tuning.h"

namespace GameCore {
namespace {

// The first entry of a rarity wins if the list repeats it. With none, the result is a default
// Entry: if only Fine and Epic have prices, Rare costs 0. Its own rarity field then reads Fine,
// whatever was asked for.
template <class Entry>
Entry EntryOf(const std::vector<Entry>& entries, Rarity rarity) {
    const auto found = std::ranges::find(entries, rarity, &Entry::rarity);
    return found == entries.end() ? Entry() : *found;
}

}  // namespace

REGISTER_TYPE(SelectUpgradeSettings);

void SelectUpgradeSettings::RarityVisualData::Describe(Fields& fields) {
    fields.Required("rarity", rarity);
    fields.Required("title", title);
    fields.Required("bgIcon", bgIcon);
    fields.Required("rarityBgIcon", rarityBgIcon);
    fields.Optional("baseColor", baseColor);
    fields.Optional("effectColor", effectColor);
    fields.Optional("outlineColor", outlineColor);
}

void SelectUpgradeSettings::RarityPriceData::Describe(Fields& fields) {
    fields.Required("rarity", rarity);
    fields.Required("price", price).Within(0, Tuning::LargestPayment);
}

void SelectUpgradeSettings::Describe(Fields& fields) {
    fields.Required("selectableUpgradeConfigsGroup", selectableUpgradeConfigsGroup);
    fields.Required("rarityVidsualDataList", rarityVidsualDataList);
    fields.Required("rarityPriceDataList", rarityPriceDataList);
    // A fraction, not a percentage: 0.25 is accepted, 25 is out of range.
    fields.Required("epicChance", epicChance).Within(0, 1);
    fields.Required("rareChance", rareChance).Within(0, 1);
}

int SelectUpgradeSettings::GetRarityPrice(Rarity rarity) const {
    return EntryOf(rarityPriceDataList, rarity).price;
}

SelectUpgradeSettings::RarityVisualData SelectUpgradeSettings::GetRarityVisualData(Rarity rarity) const {
    return EntryOf(rarityVidsualDataList, rarity);
}

}  // namespace GameCore
