#pragma once

#include "game/upgrades/SelectUpgradeSettings.h"

namespace GameCore {

using UpgradeConfigs = std::vector<Ref<SelectableUpgradeConfig>>;

/// The rarity that a random number from 0 to 1 gives. One that is not among the offers yields to the next lower.
Rarity DrawnRarity(const SelectUpgradeSettings& settings, const UpgradeConfigs& offers, float number);

/// One upgrade for each card, all different for as long as the offers last; after that, any Fine one of the game.
UpgradeConfigs DrawUpgrades(const SelectUpgradeSettings& settings, UpgradeConfigs offers, std::size_t cards);

}  // namespace GameCore
