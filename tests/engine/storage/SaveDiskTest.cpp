#include "engine/storage/SaveDisk.h"

#include <chrono>
#include <fstream>
#include <map>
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

TEST_F(Disk, AKillAtAnyMomentOfTheWriterLeavesASetOfFilesThatWasStored) {
    const std::vector<std::pair<std::string, std::string>> stores{
        {"A.save", "a1"}, {"B.save", "b1"},      {"A.save", "a2"}, {"Deep/C.save", "c1"},
        {"B.save", "b2"}, {"Deep/C.save", "c2"}, {"A.save", "a3"}, {"A.save", "a4"}};
    std::vector<Files> stored{{}};
    for (const auto& [file, text] : stores) {
        stored.push_back(stored.back());
        stored.back()[file] = text;
    }
    // A kill is the disk standing still from one operation of the writer on, with everything stored queued up.
    for (int killedAt = 0;; ++killedAt) {
        SCOPED_TRACE(killedAt);
        RestartAfresh();
        int operations = 0;
        TheDisk().failsWhen = [&](Operation) { return ++operations > killedAt; };
        for (const auto& [file, text] : stores) TheDisk().Store(file, text);
        for (const auto& [file, text] : stores) EXPECT_EQ(TheDisk().Read(file), stored.back()[file]);
        TheDisk().Wait();

        const Files left = OnDisk();
        EXPECT_THAT(stored, testing::Contains(left));
        Restart();
        for (const auto& [file, text] : stored.back()) {
            EXPECT_EQ(TheDisk().Read(file), left.contains(file) ? std::optional(left.at(file)) : std::nullopt);
        }
        if (operations <= killedAt) {
            EXPECT_EQ(left, stored.back());
            break;
        }
    }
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
    std::string_view warning;
};

const std::vector<BadDisk> BadDisks{
    {"full", [](Operation) { return true; }, "Could not store A.save"},
    {"slow",
     [](Operation) {
         std::this_thread::sleep_for(100ms);
         return false;
     },
     "never reached the disk"},
};

TEST_F(Disk, AQuitOnAFullOrSlowDiskEndsWithinTheBoundAndLosesNothingStoredBefore) {
    for (const BadDisk& disk : BadDisks) {
        SCOPED_TRACE(disk.name);
        RestartAfresh();
        TheDisk().Store("A.save", "a1");
        TheDisk().Store("B.save", "b1");
        TheDisk().failsWhen = disk.rule;
        for (int store = 2; store <= 30; ++store) TheDisk().Store("A.save", fmt::format("a{}", store));
        TheDisk().Store("C.save", "c1");

        const auto start = std::chrono::steady_clock::now();
        Run::Get<World>().NotifyQuit();
        // As another part of the quit would.
        TheDisk().Wait();
        Restart();
        EXPECT_LT(std::chrono::steady_clock::now() - start, SaveDisk::LongestWait + 500ms);
        EXPECT_THAT(Warnings(), testing::HasSubstr(disk.warning));
        EXPECT_EQ(TheDisk().Read("B.save"), "b1");
        EXPECT_EQ(TheDisk().Read("C.save"), std::nullopt);
        const std::string a = TheDisk().Read("A.save").value_or("");
        EXPECT_GE(std::stoi(a.substr(1)), 1) << a;
    }
}

TEST_F(Disk, AFailedFolderSyncIsTriedAgainWithTheNextStore) {
    TheDisk().Store("A.save", "a1");
    TheDisk().failsWhen = [](Operation operation) { return operation == Operation::SyncFolder; };
    TheDisk().Store("A.save", "a2");
    TheDisk().Store("B.save", "b1");
    EXPECT_FALSE(TheDisk().Wait());
    EXPECT_FALSE(fs::exists(Folder() / "B.save"));

    int syncs = 0;
    TheDisk().failsWhen = [&](Operation operation) { return syncs += operation == Operation::SyncFolder, false; };
    TheDisk().Store("C.save", "c1");
    EXPECT_TRUE(TheDisk().Wait());
    EXPECT_EQ(syncs, 3);
    EXPECT_EQ(OnDisk(), (Files{{"A.save", "a2"}, {"B.save", "b1"}, {"C.save", "c1"}}));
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
