/*
 * Describes and validates levels, counts wins and failures per level, and picks the level to play
 * next. The counters are not kept in memory: each read loads from the level's save file, and each
 * change loads, adds one and saves. The config objects themselves stay unchanged, which is why the
 * counting methods are const.
 */
#include "game/level/LevelConfig.h"

#include "engine/storage/SaveFiles.h"
#include "framework/configs/Tuning.h"
#include "framework/saves/SavePaths.h"
#include "game/rooms/RoomSpawnPresetView.h"

namespace GameCore {
namespace {

constexpr auto CompletedTimesKey = "completedTimes";
constexpr auto RetriesCountKey = "retriesCount";

}  // namespace

REGISTER_TYPE(LevelConfig);
REGISTER_TYPE(LevelsGroupConfig);
REGISTER_TYPE(LevelsSettings);

void LevelConfig::Describe(Fields& fields) {
    fields.Required("groupConfig", groupConfig);
    fields.Required("id", id).NotEmpty();
    fields.Required("index", index).AtLeast(0);
    fields.Required("levelLocation", levelLocation);
    fields.Required("roomConfigs", roomConfigs);
    fields.Required("completeReward", completeReward).Within(0, Tuning::LargestPayment);
    fields.Required("failReward", failReward).Within(0, Tuning::LargestPayment);
}

void LevelConfig::Check(const Checker& check) {
    // A single-room level passes with any location; from two rooms on, the location must offer two
    // slots or more.
    check.That(roomConfigs->Count() < 2 || levelLocation->spawnPresets().size() >= 2,
               "a level of several rooms needs a location with at least two slots");
}

std::string LevelConfig::SaveFile() const {
    // The path depends on both indexes, so changing either one makes the level read its counters
    // from a different file.
    return SavePaths::GetLevelDefaultFile(index, groupConfig->index);
}

int LevelConfig::completedTimes() const {
    return Run::Get<SaveFiles>().Load(CompletedTimesKey, SaveFile(), 0, {0, MostAttempts});
}

int LevelConfig::retriesCount() const {
    return Run::Get<SaveFiles>().Load(RetriesCountKey, SaveFile(), 0, {0, MostAttempts});
}

void LevelConfig::Complete() const {
    // A win resets the failures, so retriesCount starts again from 0.
    ClearFails();
    // Capped so that the stored number stays within the range that loading accepts: at 10,000
    // another win saves 10,000 again.
    Run::Get<SaveFiles>().Save(CompletedTimesKey, SaveFile(), std::min(completedTimes() + 1, MostAttempts));
}

void LevelConfig::Fail() const {
    Run::Get<SaveFiles>().Save(RetriesCountKey, SaveFile(), std::min(retriesCount() + 1, MostAttempts));
}

void LevelConfig::ClearFails() const {
    Run::Get<SaveFiles>().Save(RetriesCountKey, SaveFile(), 0);
}

void LevelsGroupConfig::Describe(Fields& fields) {
    GroupDataConfig::Describe(fields);
    fields.Optional("id", id);
    fields.Required("index", index).AtLeast(0);
}

void LevelsGroupConfig::Check(const Checker& check) {
    check.That(!items.empty(), "the list of levels is empty");
    for (const Ref<LevelConfig>& level : items) check.That(level.Get(), "the list of levels has an empty entry");
    // The next level is found by the id of the last one won, and a level's saves go by its index.
    CheckUnique(&LevelConfig::id, "levels", "id");
    CheckUnique(&LevelConfig::index, "levels", "index");
}

void LevelsSettings::Describe(Fields& fields) {
    fields.Required("levelGroupsList", levelGroupsList);
}

Ref<LevelConfig> LevelsSettings::GetLevelProposedToPlay(const std::string& lastCompletedLevelId) const {
    const auto& levels = levelGroupsList->items;
    const auto last = std::ranges::find(levels, lastCompletedLevelId, [](const auto& level) { return level->id; });
    // With levels a, b and c, a gives b, while c and an unknown id give a. The end test must come
    // first, since last + 1 is invalid at the end. The list must not be empty, or at(0) throws.
    return last == levels.end() || last + 1 == levels.end() ? levels.at(0) : *(last + 1);
}

const std::vector<std::string>& LevelsSettings::SavedLevelIds() const {
    if (_savedLevelIds.empty()) {
        // The blank entry stands for no level completed yet, so three levels give four entries. It
        // also leaves the list non-empty after the first call, which is how later calls know it is
        // built; levels added after that are not picked up.
        _savedLevelIds.emplace_back();
        for (const Ref<LevelConfig>& level : levelGroupsList->items) _savedLevelIds.push_back(level->id);
    }
    return _savedLevelIds;
}

}  // namespace GameCore
