/*
 * Exercises the folder that saves are kept in: who may hold it, which names it takes, how long a
 * quit waits, where a relative folder ends up and what trouble is reported. The tests store text
 * through the run's SaveDisk, let it land, then read the file itself or ask the disk. A store may
 * land after its call returns, so a check of the file has to follow Wait or NotifyQuit. The
 * failsWhen hook makes operations slow or failing on demand.
 */
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/device/Folders.h"
#include "engine/storage/SaveDisk.h"
#include "engine/storage/SaveFolderLock.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Operation = SaveDisk::Operation;
using Trouble = SaveDisk::Trouble;
using namespace std::chrono_literals;

// Goes round SaveDisk to see what is really in the folder. A missing file reads as an empty
// string, not as an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class DiskFolder : public Testing::RunTest {
protected:
    // Asks the current run at each call, because Restart replaces the run: a reference kept across
    // it would belong to the run that ended.
    static SaveDisk& TheDisk() { return Run::Get<SaveDisk>(); }
    static const fs::path& Folder() { return Run::Current().setup.saveFolder; }
};

TEST_F(DiskFolder, IsHeldByOneGameAtATimeUntilItsRunEnds) {
    TheDisk();
    EXPECT_THROW(SaveFolderLock{Folder()}, SaveFolderInUse);
    // A link to the folder leads to the same folder, which is held all the same.
    const Testing::TemporaryFolder elsewhere;
    fs::create_directory_symlink(Folder(), elsewhere.Path() / "link");
    EXPECT_THROW(SaveFolderLock{elsewhere.Path() / "link"}, SaveFolderInUse);

    // The next run on the same saves, as a test or a launch after the last one ended, holds it in turn.
    Restart();
    TheDisk().Store("A.save", "a1");
    EXPECT_TRUE(TheDisk().Wait());
    EXPECT_THROW(SaveFolderLock{Folder()}, SaveFolderInUse);
    Restart();
    EXPECT_EQ(TheDisk().Read("A.save"), "a1");
}

TEST_F(DiskFolder, ANameThatTheDiskGivesItsOwnFilesIsNoSaveFile) {
    // Stores.group is taken at the top of the folder, yet passes under Saves in the second list.
    // The endings .new, .previous and .damaged- with a number are refused, on a folder such as
    // Old.new too; .damaged- without a number is an ordinary name.
    for (const std::string name :
         {"Stores.group", "Stores.group/A.save", "Saves/A.save.previous", "Saves/A.save.new", "Saves/A.save.damaged-3",
          "Saves/A.save.previous.damaged-12", "Saves/Old.new/A.save", "Stores.group.new"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveDisk::IsInside(name));
        EXPECT_THROW(TheDisk().Store(name, "mine"), std::invalid_argument);
    }
    for (const std::string name : {"Saves/Stores.group", "Saves/A.damaged-save", "Saves/A.save.damaged-",
                                   "Saves/newest.save", "Saves/A.previous-save"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SaveDisk::IsInside(name));
    }
}

TEST_F(DiskFolder, AQuitLongAfterAPauseWhoseWaitEndedWithNothingLeftHasABoundOfItsOwn) {
    TheDisk().Store("A.save", "a1");
    Run::Get<World>().NotifyPause(true);
    // Outlasts the bound that began with the pause, so a quit that shared it would have no time
    // left. The hook below then slows operations by 5 ms without failing them, and a2 must be in
    // the file once NotifyQuit returns.
    std::this_thread::sleep_for(SaveDisk::LongestWait + 100ms);
    TheDisk().failsWhen = [](Operation) {
        std::this_thread::sleep_for(5ms);
        return false;
    };
    TheDisk().Store("A.save", "a2");
    Run::Get<World>().NotifyQuit();
    EXPECT_EQ(ReadFile(Folder() / "A.save"), "a2");
}

/// Begins in a folder of its own, and goes back to the folder it began in.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : _before(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(_before); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path _before;
};

TEST(DiskFolderNamed, RelativeAndMissingIsMadeWhereTheGameBeganAndEveryStoreLandsThere) {
    const Testing::TemporaryFolder began;
    const Testing::TemporaryFolder later;
    // Declared after both folders and so undone before them: the process has left them by the time
    // they are destroyed.
    const InFolder in(began.Path());
    const Engine::Run run({ShippedAssetsFolder(), "saves", 1, {}});
    SaveDisk& disk = Run::Get<SaveDisk>();
    disk.Store("Saves/Deep/A.save", "a1");
    disk.Store("B.save", "b1");
    EXPECT_TRUE(disk.Wait());
    // A disk that resolved "saves" afresh at each store would put a2 under the later folder.
    fs::current_path(later.Path());
    disk.Store("Saves/Deep/A.save", "a2");
    EXPECT_TRUE(disk.Wait());
    EXPECT_EQ(ReadFile(began.Path() / "saves/Saves/Deep/A.save"), "a2");
    EXPECT_EQ(ReadFile(began.Path() / "saves/B.save"), "b1");
    EXPECT_FALSE(fs::exists(later.Path() / "saves"));
}

class DiskTrouble : public DiskFolder {};

TEST_F(DiskTrouble, SaysWhyStoresFailWhileTheyDoAndNoneOnceWhatWaitedHasLanded) {
    EXPECT_EQ(TheDisk().CurrentTrouble(), Trouble::None);
    TheDisk().Store("A.save", "a1");
    EXPECT_TRUE(TheDisk().Wait());
    EXPECT_EQ(TheDisk().CurrentTrouble(), Trouble::None);

    // The hook fails as a full disk does.
    TheDisk().failsWhen = [](Operation) { return true; };
    for (int store = 2; store <= 3; ++store) {
        TheDisk().Store("A.save", fmt::format("a{}", store));
        Frames();
        EXPECT_FALSE(TheDisk().Wait());
        EXPECT_EQ(TheDisk().CurrentTrouble(), Trouble::Full);
    }
    TheDisk().failsWhen = {};
    EXPECT_TRUE(TheDisk().Wait());
    EXPECT_EQ(TheDisk().CurrentTrouble(), Trouble::None);

    // A file that its folder refuses is held aside while the others land: the trouble lasts as long as it waits.
    std::ofstream(Folder() / "Level") << "in the way of a folder";
    // Level is a plain file by now, so the folder that X.save needs can't be made.
    TheDisk().Store("Level/X.save", "x1");
    TheDisk().Store("A.save", "a4");
    Frames();
    EXPECT_FALSE(TheDisk().Wait());
    EXPECT_EQ(ReadFile(Folder() / "A.save"), "a4");
    EXPECT_EQ(TheDisk().CurrentTrouble(), Trouble::Failing);
    // A store that lands must not clear the trouble while x1 still waits.
    TheDisk().Store("A.save", "a5");
    Frames();
    EXPECT_FALSE(TheDisk().Wait());
    EXPECT_EQ(TheDisk().CurrentTrouble(), Trouble::Failing);
    fs::remove(Folder() / "Level");
    EXPECT_TRUE(TheDisk().Wait());
    EXPECT_EQ(TheDisk().CurrentTrouble(), Trouble::None);
}

}  // namespace
}  // namespace Engine
