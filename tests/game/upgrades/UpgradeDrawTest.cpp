/*
 * Checks how rarities and cards are drawn and how prices and visuals are looked up by rarity.
 * DrawnRarity gets fixed numbers, while DrawUpgrades draws at random and is judged by its results.
 * The tests write to the settings object they get from SelectUpgradeSettings::data(), after the
 * constructor has set both chances.
 */
#include "game/upgrades/UpgradeDraw.h"

#include <set>

#include "tests/support/RunTest.h"

namespace GameCore {
namespace {

using enum Rarity;

class UpgradeDraw : public Testing::RunTest {
protected:
    UpgradeDraw() {
        // Both chances and their sum, 0.375, are exact in binary, so the cases can sit right on a
        // bound.
        settings->epicChance = 0.125f;
        settings->rareChance = 0.25f;
    }

    /// One shipped upgrade of each rarity named.
    UpgradeConfigs OneEachOf(const std::vector<Rarity>& rarities) const {
        UpgradeConfigs offers;
        // Each rarity asked for must occur in the group, since the found iterator is dereferenced
        // at once.
        for (const Rarity rarity : rarities)
            offers.push_back(*std::ranges::find(all, rarity, [](const auto& config) { return config->rarity; }));
        return offers;
    }

    // Must stay above the next member, whose initializer reads it: members are initialized in
    // declaration order.
    const Ref<SelectUpgradeSettings> settings = SelectUpgradeSettings::data();
    const UpgradeConfigs all = settings->selectableUpgradeConfigsGroup->items;
};

TEST_F(UpgradeDraw, TheBoundsAreStrictAndAMissingRarityYieldsToTheNextLower) {
    // Below 0.125 the number asks for Epic, below 0.375 for Rare, otherwise for Fine. The fallback
    // only goes down, so 0.37 with just an Epic on offer gives Fine.
    const struct {
        float number;
        std::vector<Rarity> offered;
        Rarity expected;
    } cases[] = {{0.1f, {Fine, Rare, Epic}, Epic}, {0.1f, {Fine, Rare}, Rare},        {0.1f, {Fine}, Fine},
                 {0.125f, {Rare, Epic}, Rare},     {0.37f, {Fine, Rare, Epic}, Rare}, {0.37f, {Epic}, Fine},
                 {0.375f, {Rare, Epic}, Fine}};
    for (const auto& [number, offered, expected] : cases)
        EXPECT_EQ(DrawnRarity(*settings, OneEachOf(offered), number), expected) << number;
}

TEST_F(UpgradeDraw, CardsDifferAndEveryUpgradeTurnsUpAtItsRaritysRate) {
    constexpr int Rolls = 2000;
    std::set<std::string> seen;
    std::map<Rarity, double> share;
    for (int roll = 0; roll < Rolls; ++roll) {
        const UpgradeConfigs drawn = DrawUpgrades(*settings, all, 3);
        ASSERT_EQ(std::set({drawn[0]->id, drawn[1]->id, drawn[2]->id}).size(), 3u);
        for (const auto& config : drawn) {
            seen.insert(config->id);
            // Each of the 6000 cards adds the same part, so the shares sum to 1.
            share[config->rarity] += 1.0 / (3 * Rolls);
        }
    }
    EXPECT_EQ(seen.size(), all.size());
    EXPECT_NEAR(share[Epic], 0.125, 0.02);
    EXPECT_NEAR(share[Rare], 0.25, 0.02);
}

TEST_F(UpgradeDraw, OnceTheOffersRunOutCardsFallBackOnFineOnesOfTheWholeGroup) {
    settings->epicChance = 1;
    const UpgradeConfigs offers = OneEachOf({Rare, Epic});
    const UpgradeConfigs drawn = DrawUpgrades(*settings, offers, 30);
    // With a chance of 1 each card asks for Epic: the first takes it, the second steps down to the
    // Rare, and the rest find both offers used up.
    EXPECT_EQ(drawn[0], offers[1]);
    EXPECT_EQ(drawn[1], offers[0]);
    for (std::size_t i = 2; i < drawn.size(); ++i) EXPECT_EQ(drawn[i]->rarity, Fine);
}

TEST_F(UpgradeDraw, ARarityWithoutEntriesIsFreeAndBlank) {
    settings->rarityPriceDataList = {{Rare, 5}, {Rare, 7}};
    settings->rarityVidsualDataList.clear();
    // Of two entries for the same rarity the first one counts.
    EXPECT_EQ(settings->GetRarityPrice(Rare), 5);
    EXPECT_EQ(settings->GetRarityPrice(Epic), 0);
    EXPECT_FALSE(settings->GetRarityVisualData(Epic).bgIcon);
}

}  // namespace
}  // namespace GameCore
