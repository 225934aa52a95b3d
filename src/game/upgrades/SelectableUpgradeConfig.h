#pragma once

#include "engine/ui/Sprite.h"
#include "framework/configs/DataConfig.h"
#include "game/actions/SelectableUpgradeAction.h"

namespace GameCore {

/// Of upgrade and talent cards; weapons have a scale of their own.
enum class Rarity { Fine, Rare, Epic };

/// An upgrade for the rest of a level, as a card of the roll or a stand offers it.
class SelectableUpgradeConfig : public DataConfig {
public:
    void Describe(Fields& fields) override;

    std::string id;
    Rarity rarity = Rarity::Fine;
    Ref<Sprite> icon;
    /// May be empty.
    Ref<Sprite> pictogram;
    std::string description;
    ActionTemplates selectableUpgradeActions;
};

/// The upgrades that the roll draws from.
class SelectableUpgradeConfigsGroup : public GroupDataConfig<SelectableUpgradeConfig> {
public:
    void Check(const Checker& check) override;
};

}  // namespace GameCore
