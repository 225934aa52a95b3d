/*
 * Runs the save disk with its writer thread on a real folder and compares the files left there
 * with what was stored. Store takes a text, the end of a frame hands the frame's texts over as one
 * group, and Wait lets the writer finish and tells whether everything landed. The rule in
 * failsWhen is asked at each disk operation and can count, slow, hold or fail it. Restart stands
 * for the next launch on the same folder, RestartAfresh for one on an empty folder.
 */
#include "engine/storage/SaveDisk.h"

#include <sys/stat.h>

#include <algorithm>
#include <csignal>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/EnumNames.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Operation = SaveDisk::Operation;
using Files = std::map<std::string, std::string>;
using namespace std::chrono_literals;

// A file that is not there reads as empty text, so a comparison with some expected text fails
// instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Disk : public Testing::RunTest {
protected:
    // Asked of the current run at each call, so that no test keeps the disk of a run that Restart
    // has ended.
    static SaveDisk& TheDisk() { return Run::Get<SaveDisk>(); }
    /// The folder as it is this moment, whatever the writer is doing.
    static const fs::path& Folder() { return Run::Current().setup.saveFolder; }

    /// The save files as they lie in the folder now, without the versions kept beside them.
    static Files OnDisk() {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
            // The extension is what follows the last dot, so "A.save.previous", "A.save.new" and
            // "A.save.damaged-1" all drop out here. Links to folders are not walked into.
            if (entry.is_regular_file() && entry.path().extension() == ".save") {
                files[fs::relative(entry.path(), Folder()).string()] = ReadFile(entry.path());
            }
        }
        return files;
    }

    /// New texts left anywhere in the save folder.
    static std::vector<fs::path> NewTexts() {
        std::vector<fs::path> found;
        for (auto entry = fs::recursive_directory_iterator(Folder()); entry != fs::recursive_directory_iterator();
             ++entry) {
            // A folder set aside is kept as it was found and may hold files of its own that end in
            // ".new". Those do not count as leftovers, so the walk does not go into it.
            if (entry->path().filename().string().find(".damaged-") != std::string::npos) {
                entry.disable_recursion_pending();
            } else if (entry->path().extension() == ".new") {
                found.push_back(fs::relative(entry->path(), Folder()));
            }
        }
        return found;
    }

    // The texts are joined without a separator, which is enough for searching for a part or
    // checking that there are none.
    static std::string Warnings() {
        std::string warnings;
        for (const Log::Line& line : Log::Recent()) warnings += line.level == Log::Level::Warning ? line.text : "";
        return warnings;
    }
};

/// Lets the writer through once it is opened; never, if it is not.
class Gate {
public:
    // The gate never closes again. Once it is open, this and every later pass goes straight
    // through, so a rule that uses it needs no change for the writer to finish.
    void Pass() {
        std::unique_lock lock(_mutex);
        _arrived = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _open; });
    }
    /// Until the writer has come to the gate.
    void AwaitWriter() {
        // The arrival is remembered, so it does not matter whether the writer comes before or
        // after this call. It tells of the first arrival only: a test that needs a second hold
        // takes a new gate.
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _arrived; });
    }
    void Open() {
        {
            // The flag changes under the mutex, or the writer could test it, miss the notification
            // and then sleep for good.
            const std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _arrived = false;
    bool _open = false;
};

/// A rule that holds the writer at its next operation until the gate opens. The writer may outlive the test's run.
SaveDisk::FailureRule HeldAt(const std::shared_ptr<Gate>& gate) {
    // The rule owns a share of the gate, so a writer that is still held after the test has ended
    // does not wait on destroyed members.
    return [gate](Operation) {
        gate->Pass();
        return false;
    };
}

TEST_F(Disk, AKillAtAnyMomentLeavesTheFilesAsTheyWereAfterSomeWholeFrame) {
    const std::vector<Files> frames{{{"A.save", "a1"}, {"B.save", "b1"}},
                                    {{"A.save", "a2"}, {"Deep/C.save", "c1"}},
                                    {{"B.save", "b2"}, {"Deep/C.save", "c2"}, {"New/Deeper/D.save", "d1"}},
                                    {{"A.save", "a3"}},
                                    {{"A.save", "a4"}, {"B.save", "b3"}}};
    // Entry n is the folder after n whole frames, beginning with none. A frame changes just the
    // files it names: after the second, A.save is a2, B.save is still b1 and Deep/C.save is c1.
    std::vector<Files> afterFrames{{}};
    for (const Files& frame : frames) {
        afterFrames.push_back(afterFrames.back());
        for (const auto& [file, text] : frame) afterFrames.back()[file] = text;
    }
    const Files& last = afterFrames.back();
    // A kill is the disk standing still from one operation of the writer on. The next launch finishes what it finds.
    for (int killedAt = 0;; ++killedAt) {
        SCOPED_TRACE(killedAt);
        RestartAfresh();
        const auto operations = std::make_shared<int>(0);
        // Lets the first killedAt operations through and fails all that follow. With killedAt at
        // 3, the fourth operation is the first to fail.
        TheDisk().failsWhen = [operations, killedAt](Operation) { return ++*operations > killedAt; };
        for (const Files& frame : frames) {
            for (const auto& [file, text] : frame) TheDisk().Store(file, text);
            Frames();
        }
        // Reading must give the latest stored text even if none of it has reached the disk, so the
        // running game does not notice the failure.
        for (const auto& [file, text] : last) EXPECT_EQ(TheDisk().Read(file), text);
        TheDisk().Wait();

        // The launch begins with the save disk.
        Restart();
        TheDisk();
        const Files left = OnDisk();
        // A mixture is what this catches. A.save at a2 without Deep/C.save at c1, for example, is
        // half of the second frame and matches no entry.
        EXPECT_THAT(afterFrames, testing::Contains(left));
        for (const auto& [file, text] : last) {
            // What the new run reads must be what lies in the folder, and a file that never landed
            // must read as nothing rather than as empty text.
            EXPECT_EQ(TheDisk().Read(file), left.contains(file) ? std::optional(left.at(file)) : std::nullopt);
        }
        // A previous version is an older text of its file, never the file itself. (Frames that met a busy writer
        // landed as one, so an older text may never have been on the disk.)
        const auto state = std::ranges::find(afterFrames, left);
        for (const auto& [file, text] : left) {
            std::set<std::string> older;
            // Collects the texts of the file from the states before the one found. If the folder
            // is as after the fourth frame, A.save holds a3 and its older texts are a1 and a2.
            for (auto earlier = afterFrames.begin(); earlier != state; ++earlier) {
                if (earlier->contains(file) && earlier->at(file) != text) older.insert(earlier->at(file));
            }
            const fs::path previous = Folder() / (file + ".previous");
            if (fs::exists(previous)) {
                EXPECT_THAT(older, testing::Contains(ReadFile(previous))) << file;
            }
        }
        EXPECT_EQ(NewTexts(), std::vector<fs::path>{});
        // The rule failed nothing in this round, so each point at which the writer can be killed
        // has been tried. With no failure, the last frame must be there in full.
        if (*operations <= killedAt) {
            EXPECT_EQ(left, last);
            break;
        }
    }
}

TEST_F(Disk, AFileThatItsFolderRefusesIsHeldAsideAndHoldsBackNoOtherFile) {
    std::ofstream(Folder() / "Level") << "in the way of a folder";
    for (int store = 1; store <= 3; ++store) {
        TheDisk().Store("Level/X.save", fmt::format("x{}", store));
        TheDisk().Store("A.save", fmt::format("a{}", store));
        Frames();
    }
    // A.save has landed by now, but the refused file still waits, and that alone makes Wait return
    // false.
    EXPECT_FALSE(TheDisk().Wait());
    EXPECT_EQ(OnDisk(), (Files{{"A.save", "a3"}}));
    // The refused text lives on in memory, and later stores replace it there, so reading gives x3
    // and not x1.
    EXPECT_EQ(TheDisk().Read("Level/X.save"), "x3");
    const std::string warnings = Warnings();
    const std::string refused = "Could not store Level/X.save";
    EXPECT_THAT(warnings, testing::HasSubstr(refused));
    // Three stores of the file were refused. The first and the last place where the warning is
    // found being the same shows that it was given once.
    EXPECT_EQ(warnings.find(refused), warnings.rfind(refused)) << "warned more than once";

    // Tried again with every wait: once the folder can be made, the held text lands.
    fs::remove(Folder() / "Level");
    EXPECT_TRUE(TheDisk().Wait());
    // A new run shows that the text came from the folder and was not just remembered.
    Restart();
    EXPECT_EQ(OnDisk(), (Files{{"A.save", "a3"}, {"Level/X.save", "x3"}}));
}

// The name becomes the end of the test's name, so it has to be made of letters and digits.
struct Stop {
    std::string name;
    std::function<void()> happen;
};

/// A pause and a quit, each with a disk that takes its time.
class WaitingFor : public Disk, public testing::WithParamInterface<Stop> {};

TEST_P(WaitingFor, AStoreJustBeforeIsOnTheDiskWhenItReturns) {
    // The delay keeps the writer busy when the pause or quit comes. On a fast disk the files might
    // land in time even if nobody waited for them.
    TheDisk().failsWhen = [](Operation) {
        std::this_thread::sleep_for(10ms);
        return false;
    };
    for (int store = 1; store <= 3; ++store) {
        // No frame ends between these stores and the event, so the pause or quit itself has to
        // hand them to the writer before it waits.
        TheDisk().Store("A.save", fmt::format("a{}", store));
        TheDisk().Store("B.save", fmt::format("b{}", store));
    }
    GetParam().happen();
    EXPECT_EQ(OnDisk(), (Files{{"A.save", "a3"}, {"B.save", "b3"}}));
}

INSTANTIATE_TEST_SUITE_P(APauseOrAQuit, WaitingFor,
                         testing::Values(Stop{"Pause", [] { Run::Get<World>().NotifyPause(true); }},
                                         Stop{"Quit", [] { Run::Get<World>().NotifyQuit(); }}),
                         [](const auto& test) { return test.param.name; });

struct BadDisk {
    std::string name;
    SaveDisk::FailureRule rule;
};

const std::vector<BadDisk> BadDisks{
    {"full", [](Operation) { return true; }},
    // Last, for its writer never comes back.
    {"stuck for good", HeldAt(std::make_shared<Gate>())},
};

TEST_F(Disk, APauseAQuitAndTheEndOfTheRunTogetherEndWithinOneBoundWhateverTheDisk) {
    for (const BadDisk& disk : BadDisks) {
        SCOPED_TRACE(disk.name);
        RestartAfresh();
        TheDisk().Store("A.save", "a1");
        TheDisk().Store("B.save", "b1");
        ASSERT_TRUE(TheDisk().Wait());
        // From here on nothing reaches the folder, so a1 and b1 are what must still be there at
        // the end.
        TheDisk().failsWhen = disk.rule;
        for (int store = 2; store <= 30; ++store) {
            TheDisk().Store("A.save", fmt::format("a{}", store));
            Frames();
        }
        // Stored without a frame after it, so that the pause meets both groups already handed over
        // and a store that is not.
        TheDisk().Store("C.save", "c1");

        const auto start = std::chrono::steady_clock::now();
        Run::Get<World>().NotifyPause(true);
        Run::Get<World>().NotifyQuit();
        Restart();
        // The three share one bound. If each waited for its own LongestWait on the stuck disk,
        // together they would take three times as long.
        EXPECT_LT(std::chrono::steady_clock::now() - start, SaveDisk::LongestWait + 1s);
        EXPECT_THAT(Warnings(), testing::HasSubstr("never reached the disk"));
        EXPECT_EQ(OnDisk(), (Files{{"A.save", "a1"}, {"B.save", "b1"}}));
        EXPECT_FALSE(fs::exists(Folder() / "C.save.new"));
    }
}

TEST_F(Disk, ThePreviousVersionIsKnownAtOnceAndIsTheStoreBeforeTheLast) {
    TheDisk().Store("Saves/A.save", "a1");
    ASSERT_TRUE(TheDisk().Wait());
    const auto gate = std::make_shared<Gate>();
    TheDisk().failsWhen = HeldAt(gate);
    TheDisk().Store("Saves/A.save", "a2");
    Frames();
    // Without this, the writer might not have begun on a2 yet, and the reads below would not meet
    // it in the middle of its work.
    gate->AwaitWriter();
    // Neither waits for the writer, which is held in the middle of a2.
    EXPECT_EQ(TheDisk().Read("Saves/A.save", SaveDisk::Version::Previous), "a1");
    // However the file is spelled, it is the one file.
    TheDisk().Store("Saves//A.save", "a3");
    EXPECT_EQ(TheDisk().Read("Saves/A.save"), "a3");
    // The previous version moves on with the store, not with the disk: a2 has not landed, yet it
    // is already the text before a3.
    EXPECT_EQ(TheDisk().Read("Saves/A.save", SaveDisk::Version::Previous), "a2");

    gate->Open();
    EXPECT_TRUE(TheDisk().Wait());
    Restart();
    EXPECT_EQ(TheDisk().Read("Saves/A.save"), "a3");
    EXPECT_EQ(TheDisk().Read("Saves/A.save", SaveDisk::Version::Previous), "a2");
}

TEST_F(Disk, AStoreTriedAgainAfterItsRenameKeepsTheTruePreviousVersion) {
    // The folder syncs fail once the store's first file has been renamed into place, in a group of one and of two.
    for (const auto& [files, renamesFirst] :
         std::vector<std::pair<std::vector<std::string>, int>>{{{"A.save"}, 1}, {{"A.save", "B.save"}, 2}}) {
        SCOPED_TRACE(files.size());
        RestartAfresh();
        for (const std::string text : {"1", "2"}) {
            for (const std::string& file : files) TheDisk().Store(file, text);
            // Waiting after each text makes them two separate stores, so that "1" is on the disk
            // as the previous version of "2".
            ASSERT_TRUE(TheDisk().Wait());
        }
        const auto renames = std::make_shared<int>(0);
        // Counts renames and fails folder syncs from the given one on. In a group of two, the
        // record is renamed before the first file, so the count must reach 2 there. For a single
        // file, the first rename is already the file's own.
        TheDisk().failsWhen = [renames, renamesFirst](Operation operation) {
            *renames += operation == Operation::Replace;
            return *renames >= renamesFirst && operation == Operation::SyncFolder;
        };
        for (const std::string& file : files) TheDisk().Store(file, "3");
        EXPECT_FALSE(TheDisk().Wait());

        TheDisk().failsWhen = {};
        EXPECT_TRUE(TheDisk().Wait());
        Restart();
        for (const std::string& file : files) {
            EXPECT_EQ(TheDisk().Read(file), "3");
            // When the store is tried again, the file already holds "3". Keeping the file's
            // present text as the previous version at that point would put "3" in place of "2" and
            // lose the older text.
            EXPECT_EQ(TheDisk().Read(file, SaveDisk::Version::Previous), "2");
        }
    }
}

TEST_F(Disk, ARepairKeepsTheDamagedFileInPlaceUntilItsReplacementIsThere) {
    for (int killedAt = 0;; ++killedAt) {
        SCOPED_TRACE(killedAt);
        RestartAfresh();
        std::ofstream(Folder() / "A.save") << "garbage";
        const auto operations = std::make_shared<int>(0);
        // As with the kill test, the disk fails from one operation on, and the loop moves that
        // point one further in each round.
        TheDisk().failsWhen = [operations, killedAt](Operation) { return ++*operations > killedAt; };
        TheDisk().Repair("A.save", "mended");
        TheDisk().Wait();

        Restart();
        TheDisk();
        const Files left = OnDisk();
        // The file may be old or new after a kill but never gone. Moving the garbage aside first
        // and then writing the replacement would leave a moment with no A.save at all.
        EXPECT_THAT(left, testing::AnyOf(Files{{"A.save", "garbage"}}, Files{{"A.save", "mended"}}));
        if (*operations <= killedAt) {
            EXPECT_EQ(left, (Files{{"A.save", "mended"}}));
            // A finished repair keeps the damaged text beside the file, under the first free
            // number.
            EXPECT_EQ(ReadFile(Folder() / "A.save.damaged-1"), "garbage");
            break;
        }
    }
}

TEST_F(Disk, ARecordLeftByAKillIsCarriedOutEvenWhenItsFolderIsGoneSince) {
    // Killed after its record, then the player removed the level's folder by hand.
    std::ofstream(Folder() / "Stores.group") << R"(["Gone/A.save", "B.save"])";
    std::ofstream(Folder() / "B.save.new") << "b2";
    std::ofstream(Folder() / "B.save") << "b1";
    Restart();
    // Gone/A.save has neither a folder nor a new text, so it is passed over. That must not keep
    // B.save from getting the new text that waits beside it.
    EXPECT_EQ(TheDisk().Read("B.save"), "b2");
    TheDisk().Store("C.save", "c1");
    EXPECT_TRUE(TheDisk().Wait());
    EXPECT_EQ(OnDisk(), (Files{{"B.save", "b2"}, {"C.save", "c1"}}));
    EXPECT_FALSE(fs::exists(Folder() / "Stores.group"));
}

TEST_F(Disk, ARecordThatIsNoRecordIsSetAsideAndHoldsBackNoStore) {
    struct Record {
        const char* what;
        void (*make)(const fs::path&);
        /// What the warning says of it.
        const char* said;
    };
    // Each entry puts something at the record's path that cannot be read as a list of files. The
    // last is one byte over the limit: 1048576 + 1 = 1048577, the size that its warning names.
    const Record records[] = {
        {"garbage", [](const fs::path& at) { std::ofstream(at) << "[\"B.sa"; }, "Stores.group is damaged"},
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, "(a FIFO)"},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }, "(a folder)"},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
         "(a link to a character device)"},
        {"larger than any record",
         [](const fs::path& at) { std::ofstream(at) << std::string(SaveDisk::LargestFile + 1, '['); },
         "(a file of 1048577 bytes, more than the 1048576 that are read)"},
    };
    for (const auto& [what, make, said] : records) {
        SCOPED_TRACE(what);
        RestartAfresh();
        std::ofstream(Folder() / "B.save") << "b1";
        make(Folder() / "Stores.group");
        // A FIFO read as a record would hang the launch here.
        Restart();
        // There is no usable record, so nothing is carried out and the file keeps its text.
        EXPECT_EQ(TheDisk().Read("B.save"), "b1");
        TheDisk().Store("B.save", "b2");
        TheDisk().Store("C.save", "c1");
        EXPECT_TRUE(TheDisk().Wait());
        EXPECT_EQ(OnDisk(), (Files{{"B.save", "b2"}, {"C.save", "c1"}}));
        // Looks at the entry itself and not at what a link leads to, since the link is what was
        // set aside.
        EXPECT_TRUE(fs::exists(fs::symlink_status(Folder() / "Stores.group.damaged-1")));
        EXPECT_THAT(Warnings(), testing::HasSubstr(said));
    }
}

TEST_F(Disk, OnASlowDiskANewFrameJoinsTheGroupThatStillWaits) {
    const auto gate = std::make_shared<Gate>();
    TheDisk().failsWhen = HeldAt(gate);
    TheDisk().Store("A.save", "a0");
    Frames();
    gate->AwaitWriter();
    for (int frame = 1; frame <= 10; ++frame) {
        // The writer is still held by a0, so the group of the frame before has not been started.
        // These texts replace the ones in it rather than queue up behind them.
        TheDisk().Store("A.save", fmt::format("a{}", frame));
        TheDisk().Store("B.save", fmt::format("b{}", frame));
        Frames();
    }
    // a0, held in the writer, and one group of the latest A and B.
    EXPECT_EQ(TheDisk().Waiting(), 3u);
    gate->Open();
    EXPECT_TRUE(TheDisk().Wait());
    Restart();
    EXPECT_EQ(OnDisk(), (Files{{"A.save", "a10"}, {"B.save", "b10"}}));
}

struct Obstacle {
    std::string_view name;
    // What symlink_status must report once the obstacle has been set aside: it has to be moved as
    // it is, not copied or followed.
    fs::file_type type;
    std::function<void(const fs::path&)> make;
    bool holdsANote = false;
};

void MakeFolderWithANote(const fs::path& path) {
    fs::create_directory(path);
    std::ofstream(path / "note.txt") << "mine";
}

void MakeLinkOutside(const fs::path& path) {
    // Two steps up from Saves/A.save.new is the save folder, where the test below puts its
    // outside.txt. The link has to lead to that very file for the check of its text to mean
    // anything.
    fs::create_symlink(path.parent_path().parent_path() / "outside.txt", path);
}

const std::vector<Obstacle> Obstacles{
    {"a folder with a file", fs::file_type::directory, MakeFolderWithANote, true},
    {"an empty folder", fs::file_type::directory, [](const fs::path& path) { fs::create_directory(path); }},
    {"a link to a file outside", fs::file_type::symlink, MakeLinkOutside},
};

TEST_F(Disk, WhateverLiesWhereATemporaryOrPreviousFileGoesIsSetAsideAndTheStoreMade) {
    for (const Obstacle& obstacle : Obstacles) {
        for (const std::string_view ending : {".new", ".previous"}) {
            SCOPED_TRACE(fmt::format("{} at {}", obstacle.name, ending));
            RestartAfresh();
            const fs::path outside = Folder() / "outside.txt";
            std::ofstream(outside) << "not a save";
            TheDisk().Store("Saves/A.save", "a1");
            ASSERT_TRUE(TheDisk().Wait());
            const fs::path blocked = Folder() / fmt::format("Saves/A.save{}", ending);
            // Clears the name in case a file is there. Where there is none, remove does nothing
            // and reports no error.
            fs::remove(blocked);
            obstacle.make(blocked);

            TheDisk().Store("Saves/A.save", "a2");
            EXPECT_TRUE(TheDisk().Wait());
            EXPECT_EQ(ReadFile(Folder() / "Saves/A.save"), "a2");
            // Writing through the link instead of setting it aside would have changed this text.
            EXPECT_EQ(ReadFile(outside), "not a save");
            const fs::path aside = blocked.string() + ".damaged-1";
            EXPECT_EQ(fs::symlink_status(aside).type(), obstacle.type);
            if (obstacle.holdsANote) {
                EXPECT_EQ(ReadFile(aside / "note.txt"), "mine");
            }
            EXPECT_FALSE(fs::exists(Folder() / "Saves/A.save.new"));
            EXPECT_EQ(Warnings(), "");
        }
    }
}

/// Every file below the folder with its text ("link -> target" for a link), to tell whether anything changed.
Files Everything(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // Links are asked about first, because is_regular_file follows them and would list a link
        // to a file as that file. Folders get no entry, so an empty one that comes or goes is not
        // noticed.
        if (entry.is_symlink()) {
            files[name] = "link -> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            files[name] = ReadFile(entry.path());
        }
    }
    return files;
}

void Write(const fs::path& path, std::string_view text) {
    // Makes the folders above the file too, so an entry of the table can name a deep path on an
    // empty folder. An existing text is replaced.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

/// What a save folder can hold when the game starts, or comes to hold as it plays.
struct OddFolder {
    std::string_view name;
    /// Lays out the save folder and a folder outside it as the last run left them.
    std::function<void(const fs::path& saves, const fs::path& outside)> make;
    /// What this run then does, before it ends.
    std::function<void(SaveDisk& disk, const fs::path& saves)> play;
    /// The save files at the next launch.
    Files expected;
    /// Whatever else that launch must find.
    std::function<void(const fs::path& saves)> check = [](const fs::path&) {};
};

void MakeFolderAt(const fs::path& path) {
    // Takes away a save file that has the name. The note then keeps the new folder from being
    // empty, so it cannot be removed like an empty one, and it shows later whether the contents
    // survived.
    fs::remove(path);
    fs::create_directories(path);
    Write(path / "note.txt", "mine");
}

// Each entry goes through two launches. The folder is laid out, a run starts on it and plays, and
// the next launch is compared with the expected save files and the entry's own check.
const std::vector<OddFolder> OddFolders{
    {"a record naming a folder, with a new text beside it",
     [](const fs::path& saves, const fs::path&) {
         Write(saves / "Saves/CrossLevel/Currencies.save", "c0");
         Write(saves / "Saves/CrossLevel.new", "planted");
         // Taken at its word, the record asks for CrossLevel.new to be renamed over a folder full
         // of saves. The folder must stay, the planted text goes aside and the record is dropped.
         Write(saves / "Stores.group", R"(["Saves/CrossLevel"])");
     },
     [](SaveDisk& disk, const fs::path&) { disk.Store("Saves/CrossLevel/Currencies.save", "c1"); },
     {{"Saves/CrossLevel/Currencies.save", "c1"}},
     [](const fs::path& saves) {
         EXPECT_EQ(ReadFile(saves / "Saves/CrossLevel.new.damaged-1"), "planted");
         EXPECT_FALSE(fs::exists(saves / "Stores.group"));
     }},
    {"a record cut short after its first rename, with a folder made where its second file goes",
     [](const fs::path& saves, const fs::path&) {
         // A.save is already done: it has its new text and its previous version, and no A.save.new
         // is left. D.save is blocked by a folder, and E.save has yet to be renamed, so an entry
         // that fails must not end the work on the record.
         Write(saves / "A.save", "a1");
         Write(saves / "A.save.previous", "a0");
         MakeFolderAt(saves / "D.save");
         Write(saves / "D.save.new", "d1");
         Write(saves / "E.save", "e0");
         Write(saves / "E.save.new", "e1");
         Write(saves / "Stores.group", R"(["A.save", "D.save", "E.save"])");
     },
     [](SaveDisk& disk, const fs::path&) {
         EXPECT_EQ(disk.Read("A.save"), "a1");
         EXPECT_EQ(disk.Read("E.save"), "e1");
         disk.Store("A.save", "a2");
     },
     {{"A.save", "a2"}, {"E.save", "e1"}},
     [](const fs::path& saves) {
         EXPECT_EQ(ReadFile(saves / "D.save/note.txt"), "mine");
         EXPECT_EQ(ReadFile(saves / "D.save.new.damaged-1"), "d1");
         EXPECT_EQ(ReadFile(saves / "E.save.previous"), "e0");
         // Carrying out the record a second time leaves A.save as it was, so the store of a2 finds
         // a1 to keep.
         EXPECT_EQ(ReadFile(saves / "A.save.previous"), "a1");
     }},
    {"a repair tried again while the disk fails",
     [](const fs::path& saves, const fs::path&) { Write(saves / "A.save", "garbage"); },
     [](SaveDisk& disk, const fs::path&) {
         // Before the group's commit, so that it is tried again whole.
         disk.failsWhen = [](Operation operation) { return operation == Operation::SyncFolder; };
         disk.Repair("A.save", "mended");
         disk.Store("B.save", "b1");
         for (int wait = 0; wait < 5; ++wait) EXPECT_FALSE(disk.Wait());
         disk.failsWhen = {};
     },
     {{"A.save", "mended"}, {"B.save", "b1"}},
     [](const fs::path& saves) {
         EXPECT_EQ(ReadFile(saves / "A.save.damaged-1"), "garbage");
         // The repair was tried with each of the five waits. One kept copy shows that a new
         // attempt uses the one already made and does not take another number.
         EXPECT_FALSE(fs::exists(saves / "A.save.damaged-2"));
     }},
    {"every name to keep a damaged file aside taken",
     [](const fs::path& saves, const fs::path&) {
         Write(saves / "A.save", "garbage");
         // With numbers 1 to 10,000 taken, no name is left for the garbage. The repair then has to
         // keep waiting, since going on would destroy the damaged text, while B.save lands without
         // it.
         for (int number = 1; number <= 10'000; ++number) {
             std::ofstream(saves / fmt::format("A.save.damaged-{}", number)) << "old";
         }
     },
     [](SaveDisk& disk, const fs::path&) {
         disk.Repair("A.save", "mended");
         disk.Store("B.save", "b1");
         EXPECT_FALSE(disk.Wait());
         EXPECT_EQ(disk.Waiting(), 1u);
         // Nor does a later plain store of it write over the damaged file.
         disk.Store("A.save", "plain");
         EXPECT_FALSE(disk.Wait());
     },
     {{"A.save", "garbage"}, {"B.save", "b1"}}},
    {"a folder made where a save file goes, after the file was read",
     [](const fs::path& saves, const fs::path&) { Write(saves / "A.save", "a1"); },
     [](SaveDisk& disk, const fs::path& saves) {
         // Read first, so that the disk has already met A.save as a file. What it learned then no
         // longer holds once the folder takes its place.
         EXPECT_EQ(disk.Read("A.save"), "a1");
         MakeFolderAt(saves / "A.save");
         disk.Store("A.save", "a2");
         disk.Store("B.save", "b1");
     },
     {{"A.save", "a2"}, {"B.save", "b1"}},
     [](const fs::path& saves) { EXPECT_EQ(ReadFile(saves / "A.save.damaged-1/note.txt"), "mine"); }},
    {"second names of a file outside, planted where the new texts go",
     [](const fs::path& saves, const fs::path& outside) {
         Write(saves / "Saves/A.save", "a0");
         Write(outside / "victim", "outside");
         // Both names lead to one file, so opening the .new name and writing to it would change
         // the victim outside. The new text needs a file of its own, made after the old name is
         // gone.
         fs::create_hard_link(outside / "victim", saves / "Saves/A.save.new");
         fs::create_hard_link(outside / "victim", saves / "Stores.group.new");
     },
     [](SaveDisk& disk, const fs::path&) {
         disk.Store("Saves/A.save", "a1");
         disk.Store("B.save", "b1");
     },
     {{"Saves/A.save", "a1"}, {"B.save", "b1"}}},
    {"a record naming a file through a link to a folder outside",
     [](const fs::path& saves, const fs::path& outside) {
         Write(outside / "victim", "outside");
         Write(outside / "victim.new", "planted");
         fs::create_directory_symlink(outside, saves / "evil");
         // Carried out, this record would rename victim.new over victim in the folder outside. It
         // is set aside whole instead.
         Write(saves / "Stores.group", R"(["evil/victim"])");
     },
     [](SaveDisk&, const fs::path&) {},
     {},
     [](const fs::path& saves) { EXPECT_EQ(ReadFile(saves / "Stores.group.damaged-1"), R"(["evil/victim"])"); }},
    {"a folder of saves that is a link to a folder outside",
     [](const fs::path& saves, const fs::path& outside) {
         Write(outside / "Currencies.save", "outside");
         fs::create_directories(saves / "Saves");
         fs::create_directory_symlink(outside, saves / "Saves/CrossLevel");
     },
     [](SaveDisk& disk, const fs::path&) {
         disk.Store("Saves/CrossLevel/Currencies.save", "c1");
         disk.Store("B.save", "b1");
         EXPECT_FALSE(disk.Wait());
         // The store that leads out through the link is held back and goes on waiting, and the
         // other one lands.
         EXPECT_EQ(disk.Waiting(), 1u);
     },
     {{"B.save", "b1"}}},
    {"new texts that a kill left before their group's commit",
     [](const fs::path& saves, const fs::path&) {
         Write(saves / "A.save", "a0");
         Write(saves / "A.save.new", "a1");
         Write(saves / "A.save.previous.new", "a0");
         Write(saves / "Deep/B.save.new", "b1");
         // The record still has its .new name, so the group was not committed. None of its texts
         // may be put in place, not even the complete ones, and all of them are cleared away.
         Write(saves / "Stores.group.new", R"(["A.save", "Deep/B.save"])");
         // Not ours: a folder that was in the way once, and is kept as it was.
         Write(saves / "C.save.damaged-1/mine.new", "mine");
     },
     [](SaveDisk&, const fs::path&) {},
     {{"A.save", "a0"}},
     [](const fs::path& saves) {
         EXPECT_FALSE(fs::exists(saves / "A.save.previous"));
         EXPECT_EQ(ReadFile(saves / "C.save.damaged-1/mine.new"), "mine");
     }},
    {"a previous version that a kill left waiting after its file was renamed",
     [](const fs::path& saves, const fs::path&) {
         Write(saves / "A.save", "a1");
         Write(saves / "A.save.previous", "a-1");
         // No A.save.new is left here, unlike in the entry before: the file's own rename was done.
         // Only the last step is open, so a0 takes the place of the older a-1.
         Write(saves / "A.save.previous.new", "a0");
     },
     [](SaveDisk&, const fs::path&) {},
     {{"A.save", "a1"}},
     [](const fs::path& saves) { EXPECT_EQ(ReadFile(saves / "A.save.previous"), "a0"); }},
    {"a store whose rename fails until the game ends",
     [](const fs::path& saves, const fs::path&) { Write(saves / "A.save", "a0"); },
     [](SaveDisk& disk, const fs::path&) {
         disk.Store("A.save", "a1");
         EXPECT_TRUE(disk.Wait());
         disk.failsWhen = [](Operation operation) { return operation == Operation::Replace; };
         disk.Store("A.save", "a2");
         EXPECT_FALSE(disk.Wait());
     },
     {{"A.save", "a1"}},
     [](const fs::path& saves) { EXPECT_EQ(ReadFile(saves / "A.save.previous"), "a0"); }},
};

TEST_F(Disk, WhateverTheSaveFolderHoldsTheNextLaunchFindsWholeGroupsAndLaterStoresLand) {
    for (const OddFolder& odd : OddFolders) {
        SCOPED_TRACE(odd.name);
        RestartAfresh();
        const fs::path saves = Folder();
        // Lies beside the save folder and takes its name from it, so that a run on another save
        // folder has another one.
        const fs::path outside = saves.parent_path() / fmt::format("{}.outside", saves.filename().string());
        fs::remove_all(outside);
        fs::create_directories(outside);
        odd.make(saves, outside);
        // Taken after the layout but before the first launch, so that a change made by the
        // recovery itself is caught as well.
        const Files outsideBefore = Everything(outside);

        Restart();
        odd.play(TheDisk(), saves);
        // The result is not checked, for in some entries a store can never land. Those entries
        // make their own checks of Wait while they play.
        TheDisk().Wait();
        Restart();
        TheDisk();
        EXPECT_EQ(OnDisk(), odd.expected);
        odd.check(saves);
        EXPECT_EQ(NewTexts(), std::vector<fs::path>{});

        // Nothing that was found or left waiting may block the disk for good: a plain store must
        // still land and be read by yet another launch.
        TheDisk().Store("Later.save", "later");
        TheDisk().Wait();
        Restart();
        EXPECT_EQ(TheDisk().Read("Later.save"), "later");
        EXPECT_EQ(Everything(outside), outsideBefore);
        fs::remove_all(outside);
    }
}

TEST_F(Disk, ThePreviousVersionIsKnownWithoutWaitingAtEveryStepOfTheWriter) {
    TheDisk().Store("Saves/A.save", "a1");
    TheDisk().Store("Saves/B.save", "b1");
    ASSERT_TRUE(TheDisk().Wait());
    for (const bool alone : {true, false}) {
        for (int heldAt = 0;; ++heldAt) {
            SCOPED_TRACE(fmt::format("{}, held at operation {}", alone ? "alone" : "in a group", heldAt));
            const auto gate = std::make_shared<Gate>();
            const auto operations = std::make_shared<int>(0);
            TheDisk().failsWhen = [gate, operations, heldAt](Operation) {
                // The count is compared before it goes up, so heldAt 0 stops the first operation
                // and heldAt 2 the third. The others pass without touching the gate.
                if ((*operations)++ == heldAt) gate->Pass();
                return false;
            };
            // Each round needs a text of its own, since storing what the file already holds would
            // give the writer nothing to do.
            const std::string a = fmt::format("a{}.{}", alone, heldAt);
            TheDisk().Store("Saves/A.save", a);
            if (!alone) TheDisk().Store("Saves/B.save", fmt::format("b{}.{}", alone, heldAt));
            const std::string before = ReadFile(Folder() / "Saves/A.save");
            Frames();
            // A wait that runs out means the writer stands at the gate. If everything landed
            // within it, heldAt lies beyond the store's last operation, and this is the last
            // round.
            const bool held = TheDisk().Wait(100ms) == false;
            if (held) gate->AwaitWriter();
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(TheDisk().Read("Saves/A.save", SaveDisk::Version::Previous), before);
            // Answering by waiting for the held writer would never end in time, as the gate opens
            // only after this line.
            EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
            gate->Open();
            ASSERT_TRUE(TheDisk().Wait());
            EXPECT_EQ(ReadFile(Folder() / "Saves/A.save.previous"), before);
            if (!held) break;
        }
    }
}

TEST_F(Disk, AFailedSyncAfterTheCommitIsOwedUntilItIsDone) {
    struct Case {
        // Stands in the trace of each round, since both failures end in the same checks.
        std::string_view name;
        /// After which operation the next folder sync fails.
        Operation after;
    };
    for (const Case& failing : {Case{"the sync after the record", Operation::Replace},
                                Case{"the sync after the record is dropped", Operation::DropRecord}}) {
        SCOPED_TRACE(failing.name);
        RestartAfresh();
        TheDisk().Store("A.save", "a1");
        TheDisk().Store("B.save", "b1");
        ASSERT_TRUE(TheDisk().Wait());
        // Each operation as the writer meets it; a folder sync that fails is written down as "failed".
        const auto seen = std::make_shared<std::vector<std::string>>();
        TheDisk().failsWhen = [seen, after = failing.after](Operation operation) {
            // Fails one folder sync in all: the first one after the chosen operation has been seen
            // once. The count stays at one until that operation comes again, and the "failed"
            // entry disarms the rule for good.
            const bool armed = std::ranges::count(*seen, std::string(EnumName(after))) == 1 &&
                               std::ranges::count(*seen, "failed") == 0;
            const bool fails = armed && operation == Operation::SyncFolder;
            seen->push_back(fails ? "failed" : std::string(EnumName(operation)));
            return fails;
        };
        TheDisk().Store("A.save", "a2");
        TheDisk().Store("B.save", "b2");
        Frames();
        // The first two results are left open, since the failure may show in either of them. The
        // third wait must find everything landed.
        TheDisk().Wait();
        TheDisk().Store("C.save", "c1");
        TheDisk().Wait();
        ASSERT_TRUE(TheDisk().Wait());
        Restart();
        EXPECT_EQ(OnDisk(), (Files{{"A.save", "a2"}, {"B.save", "b2"}, {"C.save", "c1"}}));
        EXPECT_EQ(ReadFile(Folder() / "A.save.previous"), "a1");
        // The failed sync was made again before any later new text was written.
        const auto failed = std::ranges::find(*seen, "failed");
        ASSERT_NE(failed, seen->end());
        // The failed sync was written down as "failed", so searching from there finds the sync
        // that made up for it and not the failure itself.
        const auto synced = std::find(failed, seen->end(), std::string(EnumName(Operation::SyncFolder)));
        EXPECT_LT(synced, std::find(failed, seen->end(), std::string(EnumName(Operation::Open))));
    }
}

TEST_F(Disk, APreviousVersionIsNotSetAsideWhileAStoreOfItsFileIsToLand) {
    TheDisk().Store("A.save", "a1");
    ASSERT_TRUE(TheDisk().Wait());
    TheDisk().Store("A.save", "a2");
    ASSERT_TRUE(TheDisk().Wait());
    const auto gate = std::make_shared<Gate>();
    // The writer is held; setting aside, which the main thread does, is not.
    TheDisk().failsWhen = [gate](Operation operation) {
        // This operation comes from the main thread, which is also the one that opens the gate.
        // Holding it there would stop the test for good.
        if (operation != Operation::SetAside) gate->Pass();
        return false;
    };
    TheDisk().Store("A.save", "a3");
    // While a3 is to land, the previous version is about to change. Refusing returns nothing and
    // leaves the file alone, both before the frame hands the store over and while the writer holds
    // it.
    EXPECT_EQ(TheDisk().SetAsidePrevious("A.save"), std::nullopt);
    Frames();
    gate->AwaitWriter();
    EXPECT_EQ(TheDisk().SetAsidePrevious("A.save"), std::nullopt);
    gate->Open();
    ASSERT_TRUE(TheDisk().Wait());
    EXPECT_EQ(ReadFile(Folder() / "A.save.previous"), "a2");
    // With nothing left to land, the file is moved and its new path returned.
    EXPECT_EQ(TheDisk().SetAsidePrevious("A.save"), Folder() / "A.save.previous.damaged-1");
    EXPECT_EQ(ReadFile(Folder() / "A.save.previous.damaged-1"), "a2");
}

TEST_F(Disk, TheWriterLeavesSignalsToTheMainThread) {
    TheDisk().Store("A.save", "a1");
    ASSERT_TRUE(TheDisk().Wait());
    std::optional<std::string> blocked;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        // The kernel ends a thread's name with a line break here, so the comparison includes it.
        if (ReadFile(task.path() / "comm") != "save disk\n") continue;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            // "SigBlk:" has 7 characters, so the search for the number starts right behind it and
            // skips the tab.
            if (line.starts_with("SigBlk:")) blocked = line.substr(line.find_first_not_of(" \t", 7));
        }
    }
    ASSERT_TRUE(blocked) << "no writer thread";
    const std::uint64_t mask = std::stoull(*blocked, nullptr, 16);
    // Signal n is bit n - 1 of the mask: SIGINT, 2, is 0x2 and SIGTERM, 15, is 0x4000. A set bit
    // means that this thread does not take the signal.
    for (const int signal : {SIGTERM, SIGINT}) EXPECT_NE(mask & (std::uint64_t{1} << (signal - 1)), 0u) << signal;
}

TEST_F(Disk, TheTroubleIsWhatTheLastAttemptMetUntilEverythingHasLanded) {
    EXPECT_EQ(TheDisk().CurrentTrouble(), SaveDisk::Trouble::None);
    TheDisk().failsWhen = [](Operation operation) { return operation == Operation::Sync; };
    TheDisk().Store("A.save", "a1");
    EXPECT_FALSE(TheDisk().Wait());
    // A failing sync of a file counts as a full disk, whereas a path that cannot be made, further
    // down, counts as Failing.
    EXPECT_EQ(TheDisk().CurrentTrouble(), SaveDisk::Trouble::Full);
    TheDisk().failsWhen = {};
    EXPECT_TRUE(TheDisk().Wait());
    EXPECT_EQ(TheDisk().CurrentTrouble(), SaveDisk::Trouble::None);

    // A file refused on its own, held aside, is trouble too, until it lands.
    std::ofstream(Folder() / "Level") << "in the way of a folder";
    TheDisk().Store("Level/X.save", "x1");
    TheDisk().Store("B.save", "b1");
    EXPECT_FALSE(TheDisk().Wait());
    // B.save has landed by now. The success of one file must not hide that another is still held
    // aside.
    EXPECT_EQ(TheDisk().CurrentTrouble(), SaveDisk::Trouble::Failing);
    fs::remove(Folder() / "Level");
    EXPECT_TRUE(TheDisk().Wait());
    EXPECT_EQ(TheDisk().CurrentTrouble(), SaveDisk::Trouble::None);
}

TEST_F(Disk, AStoreOfWhatTheFileHoldsOrWillHoldCostsNothing) {
    std::ofstream(Folder() / "A.save") << "a1";
    const auto operations = std::make_shared<int>(0);
    TheDisk().failsWhen = [operations](Operation) { return ++*operations, false; };
    // The file was written without the disk, so this read is how it comes to know the text that
    // the next store is compared with.
    EXPECT_EQ(TheDisk().Read("A.save"), "a1");
    TheDisk().Store("A.save", "a1");
    EXPECT_EQ(TheDisk().Waiting(), 0u);
    TheDisk().Store("B.save", "b1");
    ASSERT_TRUE(TheDisk().Wait());
    const int once = *operations;
    TheDisk().Store("B.save", "b1");
    Frames();
    EXPECT_EQ(TheDisk().Waiting(), 0u);
    ASSERT_TRUE(TheDisk().Wait());
    // Not one operation more: the second store of b1 was dropped before it reached the writer.
    EXPECT_EQ(*operations, once);

    // On a full disk, storing again the text that waits adds no store and no warning.
    TheDisk().failsWhen = [](Operation) { return true; };
    TheDisk().Store("B.save", "b2");
    EXPECT_FALSE(TheDisk().Wait());
    const std::string warned = Warnings();
    TheDisk().Store("B.save", "b2");
    Frames();
    EXPECT_EQ(TheDisk().Waiting(), 1u);
    EXPECT_EQ(Warnings(), warned);
    // A store that differs still counts.
    TheDisk().Store("B.save", "b1");
    // The file holds b1, but b2 waits to replace it. Dropping this store as nothing new would
    // leave b2 as the last word, so both count.
    EXPECT_EQ(TheDisk().Waiting(), 2u);
}

}  // namespace
}  // namespace Engine
