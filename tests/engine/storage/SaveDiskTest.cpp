#include "engine/storage/SaveDisk.h"

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "tests/support/RunTest.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Operation = SaveDisk::Operation;
using Files = std::map<std::string, std::string>;
using namespace std::chrono_literals;

std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Disk : public Testing::RunTest {
protected:
    static SaveDisk& TheDisk() { return Run::Get<SaveDisk>(); }
    /// The folder as it is this moment, whatever the writer is doing.
    static const fs::path& Folder() { return Run::Current().setup.saveFolder; }

    /// The save files as they lie in the folder now, without the versions kept beside them.
    static Files OnDisk() {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
            if (entry.is_regular_file() && entry.path().extension() == ".save") {
                files[fs::relative(entry.path(), Folder()).string()] = ReadFile(entry.path());
            }
        }
        return files;
    }

    static std::string Warnings() {
        std::string warnings;
        for (const Log::Line& line : Log::Recent()) warnings += line.level == Log::Level::Warning ? line.text : "";
        return warnings;
    }
};

/// Lets the writer through once it is opened; never, if it is not.
class Gate {
public:
    void Pass() {
        std::unique_lock lock(_mutex);
        _arrived = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _open; });
    }
    /// Until the writer has come to the gate.
    void AwaitWriter() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _arrived; });
    }
    void Open() {
        {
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
        TheDisk().failsWhen = [operations, killedAt](Operation) { return ++*operations > killedAt; };
        for (const Files& frame : frames) {
            for (const auto& [file, text] : frame) TheDisk().Store(file, text);
            Frames();
        }
        for (const auto& [file, text] : last) EXPECT_EQ(TheDisk().Read(file), text);
        TheDisk().Wait();

        // The launch begins with the save disk.
        Restart();
        TheDisk();
        const Files left = OnDisk();
        EXPECT_THAT(afterFrames, testing::Contains(left));
        for (const auto& [file, text] : last) {
            EXPECT_EQ(TheDisk().Read(file), left.contains(file) ? std::optional(left.at(file)) : std::nullopt);
        }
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
    EXPECT_FALSE(TheDisk().Wait());
    EXPECT_EQ(OnDisk(), (Files{{"A.save", "a3"}}));
    EXPECT_EQ(TheDisk().Read("Level/X.save"), "x3");
    const std::string warnings = Warnings();
    const std::string refused = "Could not store Level/X.save";
    EXPECT_THAT(warnings, testing::HasSubstr(refused));
    EXPECT_EQ(warnings.find(refused), warnings.rfind(refused)) << "warned more than once";

    // Tried again with every wait: once the folder can be made, the held text lands.
    fs::remove(Folder() / "Level");
    EXPECT_TRUE(TheDisk().Wait());
    Restart();
    EXPECT_EQ(OnDisk(), (Files{{"A.save", "a3"}, {"Level/X.save", "x3"}}));
}

struct Stop {
    std::string name;
    std::function<void()> happen;
};

/// A pause and a quit, each with a disk that takes its time.
class WaitingFor : public Disk, public testing::WithParamInterface<Stop> {};

TEST_P(WaitingFor, AStoreJustBeforeIsOnTheDiskWhenItReturns) {
    TheDisk().failsWhen = [](Operation) {
        std::this_thread::sleep_for(10ms);
        return false;
    };
    for (int store = 1; store <= 3; ++store) {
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
        TheDisk().failsWhen = disk.rule;
        for (int store = 2; store <= 30; ++store) {
            TheDisk().Store("A.save", fmt::format("a{}", store));
            Frames();
        }
        TheDisk().Store("C.save", "c1");

        const auto start = std::chrono::steady_clock::now();
        Run::Get<World>().NotifyPause(true);
        Run::Get<World>().NotifyQuit();
        Restart();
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
    gate->AwaitWriter();
    // Neither waits for the writer, which is held in the middle of a2.
    EXPECT_EQ(TheDisk().Read("Saves/A.save", SaveDisk::Version::Previous), "a1");
    // However the file is spelled, it is the one file.
    TheDisk().Store("Saves//A.save", "a3");
    EXPECT_EQ(TheDisk().Read("Saves/A.save"), "a3");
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
            ASSERT_TRUE(TheDisk().Wait());
        }
        const auto renames = std::make_shared<int>(0);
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
        TheDisk().failsWhen = [operations, killedAt](Operation) { return ++*operations > killedAt; };
        TheDisk().Repair("A.save", "mended");
        TheDisk().Wait();

        Restart();
        TheDisk();
        const Files left = OnDisk();
        EXPECT_THAT(left, testing::AnyOf(Files{{"A.save", "garbage"}}, Files{{"A.save", "mended"}}));
        if (*operations <= killedAt) {
            EXPECT_EQ(left, (Files{{"A.save", "mended"}}));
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
    EXPECT_EQ(TheDisk().Read("B.save"), "b2");
    TheDisk().Store("C.save", "c1");
    EXPECT_TRUE(TheDisk().Wait());
    EXPECT_EQ(OnDisk(), (Files{{"B.save", "b2"}, {"C.save", "c1"}}));
    EXPECT_FALSE(fs::exists(Folder() / "Stores.group"));
}

TEST_F(Disk, ARecordThatIsNoRecordIsSetAsideAndHoldsBackNoStore) {
    const std::pair<const char*, void (*)(const fs::path&)> records[] = {
        {"garbage", [](const fs::path& at) { std::ofstream(at) << "[\"B.sa"; }},
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    };
    for (const auto& [what, make] : records) {
        SCOPED_TRACE(what);
        RestartAfresh();
        std::ofstream(Folder() / "B.save") << "b1";
        make(Folder() / "Stores.group");
        // A FIFO read as a record would hang the launch here.
        Restart();
        EXPECT_EQ(TheDisk().Read("B.save"), "b1");
        TheDisk().Store("B.save", "b2");
        TheDisk().Store("C.save", "c1");
        EXPECT_TRUE(TheDisk().Wait());
        EXPECT_EQ(OnDisk(), (Files{{"B.save", "b2"}, {"C.save", "c1"}}));
        EXPECT_TRUE(fs::exists(fs::symlink_status(Folder() / "Stores.group.damaged-1")));
    }
}

TEST_F(Disk, OnASlowDiskANewFrameJoinsTheGroupThatStillWaits) {
    const auto gate = std::make_shared<Gate>();
    TheDisk().failsWhen = HeldAt(gate);
    TheDisk().Store("A.save", "a0");
    Frames();
    gate->AwaitWriter();
    for (int frame = 1; frame <= 10; ++frame) {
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
    fs::file_type type;
    std::function<void(const fs::path&)> make;
    bool holdsANote = false;
};

void MakeFolderWithANote(const fs::path& path) {
    fs::create_directory(path);
    std::ofstream(path / "note.txt") << "mine";
}

void MakeLinkOutside(const fs::path& path) {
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
            fs::remove(blocked);
            obstacle.make(blocked);

            TheDisk().Store("Saves/A.save", "a2");
            EXPECT_TRUE(TheDisk().Wait());
            EXPECT_EQ(ReadFile(Folder() / "Saves/A.save"), "a2");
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

}  // namespace
}  // namespace Engine
