#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveDisk.h"
#include "game/banners/EndLevelPopUp.h"
#include "game/level/LevelConfig.h"
#include "game/talents/TalentModel.h"
#include "game/talents/TalentsManager.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/support/QuietLevelTest.h"

namespace Testing {
namespace {

using Operation = SaveDisk::Operation;
const std::string Currencies = Vormex::SavePaths::crossLevelFolder + "Currencies.save";

/// The values of a save file as it lies on the disk this moment, by key.
nlohmann::json OnDisk(const std::string& file) {
    std::ifstream stream(Run::Current().setup.saveFolder / file);
    if (!stream) return nlohmann::json::object();
    const nlohmann::json entries = nlohmann::json::parse(stream);
    nlohmann::json values;
    for (const auto& [key, entry] : entries.items()) values[key] = entry["value"];
    return values;
}

template <class T>
T OnDisk(const std::string& key, const std::string& file, T fallback) {
    const nlohmann::json values = OnDisk(file);
    return values.contains(key) ? values[key].get<T>() : fallback;
}

/// The disk stands still from the writer's `killedAt`th rename on, as if the game were killed just before it. The
/// renames are the moments at which the set of files changes; every one of them is met, one run at a time, until the
/// writer is done before the kill comes. (The engine's own tests kill the writer at every one of its operations.)
class Kill {
public:
    explicit Kill(int killedAt) : _killedAt(killedAt) {}

    void Arm() {
        Run::Get<SaveDisk>().failsWhen = [renames = _renames, killedAt = _killedAt](Operation operation) {
            if (operation == Operation::Replace && *renames <= killedAt) ++*renames;
            return *renames > killedAt;
        };
    }
    /// Once the writer has done what it could.
    bool Came() const {
        Run::Get<SaveDisk>().Wait();
        return *_renames > _killedAt;
    }

private:
    int _killedAt;
    // The writer may still ask after this run's kill is gone.
    std::shared_ptr<int> _renames = std::make_shared<int>(0);
};

/// What a talent draw changes, as the disk has it.
struct Draw {
    static Draw OnTheDisk() {
        Draw draw{OnDisk("HardCurrencyAmount", Currencies, 0.0f),
                  OnDisk("DrawsCount", Vormex::SavePaths::crossLevelFolder + "Talents.save", 0), 0,
                  OnDisk("ReservedTalent", GameCore::TalentModel::SaveFile(), std::string())};
        const nlohmann::json talents = OnDisk(GameCore::TalentModel::SaveFile());
        for (const auto& [key, value] : talents.items()) {
            if (value.is_number_integer()) draw.levels += value.get<int>();
        }
        return draw;
    }

    float gems;
    int draws;
    int levels;
    std::string reserved;
};

class TalentDrawKills : public GameCore::MenuFixture {
protected:
    static int Levels() {
        int levels = 0;
        for (const auto& model : The<GameCore::TalentsManager>()->models()) levels += model->count();
        return levels;
    }
};

TEST_F(TalentDrawKills, LeaveEveryDrawPaidCountedAndGrantedOrNoneOfIt) {
    for (int killedAt = 0;; ++killedAt) {
        SCOPED_TRACE(fmt::format("killed before the writer's rename {}", killedAt));
        RestartAfresh();
        SkipTutorials();
        SaveGems(1000);
        Boot();
        TapAndSettle("TalentsTab");
        Run::Get<SaveDisk>().Wait();
        const Draw before = Draw::OnTheDisk();
        Kill kill(killedAt);
        kill.Arm();
        TapAndSettle("DrawButton");
        TapAndSettle("TakeTalent");
        const bool killed = kill.Came();

        // What the player finds at the next launch.
        Reboot();
        Run::Get<SaveDisk>().Wait();
        const Draw seen = Draw::OnTheDisk();
        const bool paid = Gems() < before.gems;
        EXPECT_EQ(seen.draws, before.draws + (paid ? 1 : 0)) << "the draws counted are not the draws paid";
        EXPECT_EQ(Levels(), before.levels + (paid ? 1 : 0)) << "the talents raised are not the draws paid";
        EXPECT_EQ(seen.levels, Levels());
        if (!killed) {
            EXPECT_TRUE(paid);
            EXPECT_EQ(seen.reserved, "");
            break;
        }
    }
}

/// What a level's end changes, as the disk has it.
struct LevelEnd {
    static LevelEnd OnTheDisk(const std::string& levelFile) {
        const std::string& levels = Vormex::SavePaths::crossLevelDefaultFile;
        return {OnDisk("LevelIndex", levels, 1), OnDisk("LastCompletedLevelId", levels, std::string()),
                OnDisk("completedTimes", levelFile, 0), OnDisk("HardCurrencyAmount", Currencies, 0.0f)};
    }

    int levelIndex;
    std::string lastCompleted;
    int completedTimes;
    float gems;
};

class LevelEndKills : public QuietLevelTest {};

TEST_F(LevelEndKills, LeaveTheLevelCompletedWithItsRewardAndTheNextOneAheadOrNoneOfIt) {
    for (int killedAt = 0;; ++killedAt) {
        SCOPED_TRACE(fmt::format("killed before the writer's rename {}", killedAt));
        RestartAfresh();
        BootQuietLevel();
        StartLevel();
        const Ref<LevelConfig> level = The<LevelManager>()->levelConfig();
        const std::string levelFile = Vormex::SavePaths::GetLevelDefaultFile(level->index, level->groupConfig->index);
        const std::string levelId = level->id;
        Run::Get<SaveDisk>().Wait();
        const LevelEnd before = LevelEnd::OnTheDisk(levelFile);
        Kill kill(killedAt);
        kill.Arm();
        The<LevelManager>()->CompleteLevel();
        Seconds(1);
        The<CompleteLevelPopUp>()->OnClickClaim();
        AwaitLoadedScene();
        const bool killed = kill.Came();

        // What the player finds at the next launch.
        Restart();
        BootQuietLevel();
        Run::Get<SaveDisk>().Wait();
        const LevelEnd seen = LevelEnd::OnTheDisk(levelFile);
        const bool raised = The<LevelManager>()->levelIndex() > before.levelIndex;
        EXPECT_EQ(seen.levelIndex, The<LevelManager>()->levelIndex());
        EXPECT_EQ(Gems(), static_cast<int>(before.gems) + (raised ? CompleteReward : 0)) << "the reward";
        EXPECT_EQ(seen.completedTimes, before.completedTimes + (raised ? 1 : 0)) << "the completion";
        EXPECT_EQ(seen.lastCompleted, raised ? levelId : before.lastCompleted) << "the level last completed";
        if (!killed) {
            EXPECT_TRUE(raised);
            break;
        }
    }
}

}  // namespace
}  // namespace Testing
