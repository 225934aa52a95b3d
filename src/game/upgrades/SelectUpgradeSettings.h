#pragma once

#include "framework/configs/Settings.h"
#include "game/upgrades/SelectableUpgradeConfig.h"

namespace GameCore {

/// What the upgrade roll offers, and how likely, how dear and of what look each rarity is.
class SelectUpgradeSettings : public Settings<SelectUpgradeSettings> {
public:
    using Rarity = GameCore::Rarity;

    /// The look of the cards of one rarity.
    struct RarityVisualData {
        void Describe(Fields& fields);

        Rarity rarity = Rarity::Fine;
        std::string title;
        /// The card.
        Ref<Sprite> bgIcon;
        /// The badge and the reel.
        Ref<Sprite> rarityBgIcon;
        Color baseColor = Colors::Clear;
        Color effectColor = Colors::Clear;
        Color outlineColor = Colors::Clear;
    };

    /// What a card of one rarity costs, in coins.
    struct RarityPriceData {
        void Describe(Fields& fields);

        Rarity rarity = Rarity::Fine;
        int price = 0;
    };

    void Describe(Fields& fields) override;

    /// A rarity without an entry is free.
    int GetRarityPrice(Rarity rarity) const;
    /// Empty for a rarity without an entry.
    RarityVisualData GetRarityVisualData(Rarity rarity) const;

    Ref<SelectableUpgradeConfigsGroup> selectableUpgradeConfigsGroup;
    std::vector<RarityVisualData> rarityVidsualDataList;
    std::vector<RarityPriceData> rarityPriceDataList;
    float epicChance = 0;
    float rareChance = 0;
};

}  // namespace GameCore
