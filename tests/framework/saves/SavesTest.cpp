/*
 * Checks saved values through two subjects: Level, a property holding a number, and ScoreSaver, a
 * component holding a record. LevelOnDisk asks SaveFiles rather than the property, so a test can
 * tell a value that was assigned from one that was stored. Tests about delayed storing switch auto
 * store off, assign, and then trigger the write by Store, a pause, a quit or Dispose.
 */
#include "engine/storage/SaveDisk.h"
#include "framework/saves/MonoSaver.h"
#include "framework/saves/SaveTypeAliases.h"
#include "framework/saves/TheSaveProperty.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

const std::string File = SavePaths::crossLevelDefaultFile;

struct Score {
    void Persist(SaveNode node) { node.Field("points", points); }
    int points = 0;
};
const SaveAlias scoreAlias{TypeIdOf<Score>, "score"};

class ScoreSaver : public MonoSaver<Score> {
public:
    Score defaultValue() const override { return {7}; }
};
REGISTER_TYPE(ScoreSaver);

struct Level : TheSaveProperty<int> {
    Level() : TheSaveProperty("LevelIndex", File, 1) {}
};

class Saves : public Testing::RunTest {
protected:
    // The fallback is -1, which differs from the property's own default of 1, so an absent record
    // cannot pass for a stored default.
    static int LevelOnDisk() { return Run::Get<SaveFiles>().Load("LevelIndex", File, -1); }
};

TEST_F(Saves, EveryAssignmentReachesTheDiskBeforeItsSignal) {
    Level level;
    std::vector<int> storedAtSignal;
    level.changed.On(&listener, [&] { storedAtSignal.push_back(LevelOnDisk()); });
    EXPECT_EQ(level.value(), 1);
    // Reading the default must not create a file.
    EXPECT_TRUE(std::filesystem::is_empty(SaveFolder()));
    for (const int value : {1, 4, 4}) level.SetValue(value);
    level.SetAutoStore(false).SetValue(5);
    // The repeated 4 signals again, and the last entry is 4 because 5 was still unsaved when its
    // signal went out.
    EXPECT_THAT(storedAtSignal, testing::ElementsAre(1, 4, 4, 4));
    level.Dispose();
    EXPECT_EQ(LevelOnDisk(), 5);
}

TEST_F(Saves, AValueThatWasNeverReadKeepsWhatIsStored) {
    Level().SetValue(9);
    Restart();
    Level unread;
    // Writing the default of a never read property would replace 9 with 1.
    SavesStorage::Store();
    EXPECT_EQ(LevelOnDisk(), 9);
    unread.Save();
    EXPECT_EQ(LevelOnDisk(), 9);
}

TEST_F(Saves, PauseAndQuitFlushAValueWhoseOwnerIsGone) {
    LoadScene("components: [SaveManager]");
    // The temporary Level dies at the end of this statement, so the pending 2 has to outlive its
    // owner until the flush.
    Level().SetAutoStore(false).SetValue(2);
    Run::Get<World>().NotifyPause(false);
    EXPECT_EQ(LevelOnDisk(), -1);
    Run::Get<World>().NotifyPause(true);
    EXPECT_EQ(LevelOnDisk(), 2);
    Level().SetAutoStore(false).SetValue(3);
    Run::Get<World>().NotifyQuit();
    EXPECT_EQ(LevelOnDisk(), 3);
}

TEST_F(Saves, TheFlushStoresAFileOnceAndNeverAStaleValue) {
    std::array<Level, 3> levels;
    levels[0].SetValue(2);
    levels[1].SetValue(3);
    EXPECT_EQ(levels[2].value(), 3);
    levels[1].SetAutoStore(false).SetValue(4);
    int stores = 0;
    Run::Get<SaveDisk>().failsWhen = [&](SaveDisk::Operation operation) {
        stores += operation == SaveDisk::Operation::Replace;
        // Returning false lets the operation go ahead; the hook only counts replacements.
        return false;
    };
    SavesStorage::Store();
    Run::Get<SaveDisk>().Wait();
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(LevelOnDisk(), 4);
}

TEST_F(Saves, TheRegistryDoesNotGrowWithSceneLoads) {
    for (int load = 1; load <= 100; ++load) {
        Level().SetAutoStore(false).SetValue(load);
        const Level unread;
    }
    EXPECT_LE(SavesStorage::Count(), 3u);
    SavesStorage::Store();
    EXPECT_EQ(LevelOnDisk(), 100);
}

TEST_F(Saves, AMonoSaverKeepsItsRecordUnderTheTypesAlias) {
    const auto saver = [&](bool enabled) {
        // Doubled braces are fmt's escape for literal ones.
        return Spawn(fmt::format("components: [ScoreSaver: {{saveId: Best, enableSave: {}}}]", enabled))
            ->Find<ScoreSaver>();
    };
    EXPECT_EQ(saver(true)->savedValue().points, 7);
    saver(true)->Save({12});
    saver(false)->Save({13});
    EXPECT_THAT(Run::Get<SaveDisk>().Read("Best").value(), testing::HasSubstr("\"[A]score\""));

    Restart();
    // The alias does not resolve here, yet the record marked with it loads as 12 just below.
    EXPECT_EQ(SaveTypeAliases::TryGetAliasType("score"), nullptr);
    EXPECT_EQ(saver(true)->savedValue().points, 12);
    // A disabled saver answers with the default although 12 is stored.
    EXPECT_EQ(saver(false)->savedValue().points, 7);
    saver(true)->DeleteKey();
    EXPECT_FALSE(saver(true)->KeyExist());
}

TEST(SavePathNames, TheGroupComesBeforeTheLevel) {
    EXPECT_EQ(SavePaths::GetLevelDefaultFile(3, 1), "Saves/Level_01_03/LevelDefault.save");
    EXPECT_EQ(SavePaths::GetSubLevelDefaultFile(123), "Saves/SubLevel123/SubLevelDefault.save");
}

}  // namespace
}  // namespace Vormex
