#pragma once

#include "framework/configs/DataConfig.h"
#include "framework/configs/Settings.h"
#include "game/rooms/RoomConfig.h"

namespace GameCore {

class LevelLocation;
class LevelsGroupConfig;

/// One level's data, and its counters in its own save file.
class LevelConfig : public DataConfig {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// More than anyone could finish or fail one level; a save file that holds more is damaged.
    static constexpr int MostAttempts = 10'000;

    int completedTimes() const;
    /// Failures since the level was last completed.
    int retriesCount() const;
    void Complete() const;
    void Fail() const;
    void ClearFails() const;

    Ref<LevelsGroupConfig> groupConfig;
    std::string id;
    int index = 0;
    Ref<LevelLocation> levelLocation;
    Ref<RoomsGroupConfig> roomConfigs;
    int completeReward = 0;
    int failReward = 0;

private:
    std::string SaveFile() const;
};

/// Levels in play order. Its index and each level's own name that level's save folder.
class LevelsGroupConfig : public GroupDataConfig<LevelConfig> {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    std::string id;
    int index = 0;
};

/// Holds the game's levels and says which one is next.
class LevelsSettings : public Settings<LevelsSettings> {
public:
    void Describe(Fields& fields) override;

    /// The one after the given level; the first after the last, and for an id it does not know.
    Ref<LevelConfig> GetLevelProposedToPlay(const std::string& lastCompletedLevelId) const;
    /// What a save file may hold as the last completed level: the id of a level, or nothing before the first.
    const std::vector<std::string>& SavedLevelIds() const;

    Ref<LevelsGroupConfig> levelGroupsList;

private:
    mutable std::vector<std::string> _savedLevelIds;
};

}  // namespace GameCore
