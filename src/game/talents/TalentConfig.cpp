#include "game/talents/TalentConfig.h"

#include "framework/configs/Tuning.h"
#include "game/talents/TalentModel.h"
#include "game/talents/TalentsSettings.h"

namespace GameCore {

REGISTER_TYPE(TalentConfig);
REGISTER_TYPE(TalentsGroup);

void TalentConfig::Describe(Fields& fields) {
    fields.Required("id", id).NotEmpty();
    fields.Required("title", title);
    fields.Optional("rarity", rarity);
    fields.Required("icon", icon);
    fields.Optional("pictogram", pictogram);
    fields.Optional("overrideMaxLevel", overrideMaxLevel);
    fields.Optional("maxLevelOverride", maxLevelOverride).Within(1, Tuning::MostTimes);
    fields.Required("descriptions", descriptions).NotEmpty();
    fields.Required("actions", actions);
}

void TalentConfig::Check(const Checker& check) {
    TalentsSettings::Require(check);
    // The level is saved under the id, in the file that also holds the reserved draw.
    check.That(id != TalentModel::ReservedKey, fmt::format("a talent may not have the id \"{}\"", id));
}

int TalentConfig::maxLevel() const {
    return overrideMaxLevel ? maxLevelOverride : TalentsSettings::data()->maxTalentLevel;
}

void TalentsGroup::Check(const Checker& check) {
    for (const Ref<TalentConfig>& talent : items) check.That(talent.Get(), "the list of talents has an empty entry");
    // The level of a talent is saved under its id.
    CheckUnique(&TalentConfig::id, "talents", "id");
}

}  // namespace GameCore
