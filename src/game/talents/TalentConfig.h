#pragma once

#include "game/upgrades/SelectableUpgradeConfig.h"

namespace GameCore {

/// A permanent bonus that grows by one level with each draw that picks it.
class TalentConfig : public Asset {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    int maxLevel() const;

    /// The key its level is saved under.
    std::string id;
    std::string title;
    Rarity rarity = Rarity::Fine;
    Ref<Sprite> icon;
    /// May be empty.
    Ref<Sprite> pictogram;
    bool overrideMaxLevel = false;
    int maxLevelOverride = 1;
    /// Of level 1, 2 and so on; the last holds for the rest.
    std::vector<std::string> descriptions;
    /// Applied once for each level.
    ActionTemplates actions;
};

/// All talents, in the order they are shown and applied.
class TalentsGroup : public GroupDataConfig<TalentConfig> {
public:
    void Check(const Checker& check) override;
};

}  // namespace GameCore
