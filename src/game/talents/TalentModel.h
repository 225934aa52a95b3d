#pragma once

#include "framework/saves/SavePaths.h"
#include "framework/saves/TheSaveProperty.h"
#include "game/talents/TalentConfig.h"

namespace GameCore {

/// The saved level of one talent.
class TalentModel : public Object {
public:
    static std::string SaveFile() { return SavePaths::gameFolder + "Talents.save"; }
    /// Where the talent that a draw has picked waits to be granted, beside the talents' levels.
    static constexpr const char* ReservedKey = "ReservedTalent";

    explicit TalentModel(Ref<TalentConfig> talentConfig);

    const std::string& id() const { return config->id; }
    /// The level; 0 while the talent is not owned. One saved above a maximum that the data has lowered since counts
    /// as the maximum: the player paid for it, and gets it back should the maximum rise again.
    int count() const { return std::min(_countProperty.value(), config->maxLevel()); }
    bool isOwned() const { return count() > 0; }
    bool canGrow() const { return count() < config->maxLevel(); }

    void Upgrade();
    const std::string& GetDescription(int level) const;
    const std::string& GetDescription() const { return GetDescription(count()); }

    const Ref<TalentConfig> config;
    TheSignal<Ref<TalentModel>> onUpgrade;

private:
    TheSaveProperty<int> _countProperty;
};

}  // namespace GameCore
