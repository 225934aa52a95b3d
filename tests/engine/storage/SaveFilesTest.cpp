/*
 * Runs the save system end to end: a test stores values through SaveFiles, tampers with the files
 * under SaveFolder() behind its back, restarts the run, and checks what loads, what was logged and
 * what is left on disk. SaveLevel() returns only once its store has landed, so a file then written
 * over by hand is not replaced by a store still waiting. Two such stores in a row leave the first
 * level in the previous version and the second in the current file, which tells a test where a
 * loaded level came from. Failures of single disk operations are brought about through SaveDisk's
 * failsWhen.
 */
#include "engine/storage/SaveFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveDisk.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

using Operation = SaveDisk::Operation;
using testing::HasSubstr;

// Relative to the save folder. It lies in a subfolder, so a test can clear its saves by removing
// "Saves", or block them by putting a file there.
constexpr const char* File = "Saves/Test.save";

struct Place {
    void Persist(SaveNode node) {
        // The range travels with the record, so a stored room of -1 is damage even though the
        // caller of Load gives no range for it.
        node.Field("room", room, {0, 99});
        node.Field("position", position);
    }
    bool operator==(const Place&) const = default;

    int room = 0;
    Vec3 position{};
};

class Saving : public Testing::RunTest {
protected:
    // Looked up at each call, so that no test holds a reference across Restart().
    static SaveFiles& Saves() { return Run::Get<SaveFiles>(); }
    // No test stores a level of -1 through SaveLevel(), so -1 here means that neither version gave
    // a value.
    static int Level() { return Saves().Load("level", File, -1); }
    /// And lets it land, so that the next store keeps it as the previous version: stores that wait together land as
    /// one.
    static void SaveLevel(int level) {
        Saves().Save("level", File, level);
        Run::Get<SaveDisk>().Wait();
    }

    // Gives the raw bytes of the save file, or of a sibling such as ".damaged-1". A missing file
    // reads as an empty string, so a test that cares about the difference has to check existence
    // too.
    std::string OnDisk(const std::string& ending = "") const {
        std::ifstream stream(SaveFolder() / (File + ending));
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    // Bypasses SaveDisk, so the previous version stays as it was. The stream is a temporary that
    // closes at the end of the statement, so the text is written out before this returns.
    void Overwrite(const std::string& text) const { std::ofstream(SaveFolder() / File) << text; }

    /// Once the save disk is done, for it warns of what it could not store.
    static std::string TakeWarnings() {
        Run::Get<SaveDisk>().Wait();
        std::string warnings;
        // The texts are joined without separators, so callers look for a substring or compare with
        // "" for no warnings at all.
        for (const Log::Line& line : Log::Recent()) warnings += line.level == Log::Level::Warning ? line.text : "";
        // Also fails the test on an unexpected error. A test that expects an error has to take it
        // before calling this.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        return warnings;
    }
};

TEST_F(Saving, EveryKindOfValueSurvivesARestart) {
    const std::vector<Place> places{{3, {0.1f, -2, 5}}, {}};
    EXPECT_EQ(Level(), -1);
    // Loading a missing key must not create a file.
    EXPECT_TRUE(std::filesystem::is_empty(SaveFolder()));
    Saves().Save("places", File, places);
    // A key may look like a path, for it is only a name inside the file; the rule on paths
    // concerns the file's path alone.
    Saves().Save("../name", File, std::string("a \"b\""));
    // JSON has no infinity, so the largest float is expected back.
    Saves().Save("endless", File, INFINITY);
    Saves().Save("deleted", File, true);
    // Landed first, so that the previous version holds the deleted key.
    Run::Get<SaveDisk>().Wait();
    // The previous version still holds true for this key. A deleted key must not be taken for a
    // lost one and brought back from there. Nothing waits for this or for the preference below, so
    // the restart must let them land.
    Saves().DeleteKey("deleted", File);
    Preferences::SetInt("ShowStats", 1);

    Restart();
    EXPECT_EQ(Saves().Load("places", File, std::vector<Place>()), places);
    EXPECT_EQ(Saves().Load("../name", File, std::string()), "a \"b\"");
    EXPECT_EQ(Saves().Load("endless", File, 0.0f), std::numeric_limits<float>::max());
    EXPECT_FALSE(Saves().KeyExists("deleted", File));
    EXPECT_FALSE(Saves().Load("deleted", File, false));
    EXPECT_EQ(Preferences::GetInt("ShowStats"), 1);
    EXPECT_EQ(TakeWarnings(), "");
}

TEST_F(Saving, NoPathLeavesTheSaveFolder) {
    // Some climb out, one of them only after entering "Saves"; one is absolute; the rest name no
    // file. The exception has to come from Save itself.
    for (const char* path : {"../out.save", "Saves/../../out.save", "/tmp/out.save", "", "Saves/", "."}) {
        EXPECT_THROW(Saves().Save("level", path, 1), std::invalid_argument) << path;
    }
}

/// A whole file, well-formed, that holds the level and enough other keys to be far larger than any save.
std::string Oversized() {
    std::string text = R"({"level": {"type": "int", "value": 2})";
    // Stops at the first length above 1048576 bytes, the most that is read. As the text is
    // well-formed and its level is 2, only its size can be the reason to reject it.
    for (int key = 0; text.size() <= 1 << 20; ++key)
        text += fmt::format(R"(, "key{}": {{"type": "int", "value": 0}})", key);
    return text + "}";
}

TEST_F(Saving, ADamagedFileIsKeptAsideAndItsPreviousVersionUsed) {
    // Several of these would yield a plausible level to a lenient reader: a duplicate key gives 2
    // or 7, a number too large for an int might be cut down to one. The 100000 nested brackets
    // would exhaust the stack of a reader that recurses without a limit.
    const std::vector<std::string> damages{
        "", R"({"level": {"type": "int", "val)", "\xff\x01garbage", "[1, 2]",
        std::string(100000, '[') + std::string(100000, ']'), R"({"level": 2})",
        R"({"level": {"type": "string", "value": "two"}})", R"({"level": {"type": "int", "value": "two"}})",
        R"({"level": {"type": "int", "value": 99999999999}})",
        R"({"level": {"type": "int", "value": 2}, "level": {"type": "int", "value": 7}})",
        R"({"level": {"type": "int", "value": 2, "value": 7}})", Oversized(),
        // Emptied of its keys, or with the key misspelt: the previous version holds what was lost.
        "{}", "\xef\xbb\xbf{}", R"({"lev\u0000el": {"type": "int", "value": 2}})"};
    for (std::size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        SaveLevel(1);
        SaveLevel(2);
        Overwrite(damages[i]);
        Restart();
        EXPECT_EQ(Level(), 1);
        EXPECT_THAT(TakeWarnings(), HasSubstr(File));
        // Earlier copies stay in the folder through the whole loop, so the numbers go on: the
        // third damage is kept as ".damaged-3".
        const std::string aside = fmt::format(".damaged-{}", i + 1);
        // Checked apart from the contents, because the first damage is empty and OnDisk() gives ""
        // for a missing file as well.
        EXPECT_TRUE(std::filesystem::exists(SaveFolder() / (File + aside)));
        EXPECT_EQ(OnDisk(aside), damages[i]);

        // The recovery must last: the next launch reads 1 again and has nothing left to warn of.
        Restart();
        EXPECT_EQ(Level(), 1);
        EXPECT_EQ(TakeWarnings(), "");
    }
}

/// What can stand at a save file's path and must never be read as one.
struct Hostile {
    std::string name;
    // Called with the full path, where nothing stands any more.
    std::function<void(const std::filesystem::path&)> make;
    /// How the loader names it.
    std::string said;
};

// Merely opening a FIFO to read can block until a writer comes, and /dev/zero never ends, so the
// loader has to look at the kind of file before reading it.
const std::vector<Hostile> Hostiles{
    {"a FIFO", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "a FIFO, not a file"},
    {"a link to /dev/zero", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
     "a link to a character device, not a file"},
    // Sparse: it takes no room on the disk, but a reader that trusts it would take 2 GB of memory.
    {"a sparse file of 2 GB",
     [](const auto& path) {
         // Creates the empty file, since resize_file needs one that exists.
         std::ofstream{path};
         std::filesystem::resize_file(path, 2ull << 30);
     },
     "far larger than any save file (a file of 2147483648 bytes, more than the 1048576 that are read)"},
    {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }, "a folder, not a file"},
    {"a link to nothing", [](const auto& path) { std::filesystem::create_symlink("nowhere", path); },
     "a link to nothing, not a file"},
    {"garbage", [](const auto& path) { std::ofstream(path) << "garbage"; }, "cut short or garbled"},
};

TEST_F(Saving, WhatIsNoSaveFileIsNeitherReadNorWrittenOverButKeptAsideAndNamed) {
    namespace fs = std::filesystem;
    const std::string current = File, previous = File + std::string(".previous");
    for (const Hostile& hostile : Hostiles) {
        for (const std::vector<std::string>& damaged :
             std::vector<std::vector<std::string>>{{current}, {previous}, {current, previous}}) {
            SCOPED_TRACE(fmt::format("{} as {}", hostile.name, fmt::join(damaged, " and ")));
            // Each combination starts from an empty folder, so the first file set aside is
            // numbered 1 again.
            fs::remove_all(SaveFolder() / "Saves");
            SaveLevel(1);
            SaveLevel(2);
            Run::Get<SaveDisk>().Wait();
            for (const std::string& file : damaged) {
                // mkfifo and the calls that create links fail if the path is taken.
                fs::remove(SaveFolder() / file);
                hostile.make(SaveFolder() / file);
            }
            Restart();
            // With one entry, front and back are the same file; with both, front is the current
            // file and back the previous version. So {previous} gives false and true, and the pair
            // gives true twice.
            const bool currentDamaged = damaged.front() == current;
            const bool previousDamaged = damaged.back() == previous;
            // 2 from a sound current file, 1 from the previous version, and the fallback -1 when
            // both are damaged.
            EXPECT_EQ(Level(), !currentDamaged ? 2 : !previousDamaged ? 1 : -1);
            const std::string said = TakeWarnings();
            if (currentDamaged) {
                EXPECT_THAT(said, HasSubstr(fmt::format(
                                      "Save file {} is {}; {}.", File, hostile.said,
                                      previousDamaged
                                          ? "it has no sound previous version, so each of its keys takes its default"
                                          : "using its previous version")));
            }
            // Expected even when the current file is sound and no value had to come from the
            // previous version.
            if (previousDamaged) {
                EXPECT_THAT(said, HasSubstr(fmt::format("Save file {}.previous is {}; it is kept as {}.damaged-1.",
                                                        File, hostile.said, (SaveFolder() / previous).string())));
            }
            // Each is kept as it was, under a name of its own.
            for (const std::string& file : damaged) {
                const fs::path aside = SaveFolder() / (file + ".damaged-1");
                // symlink_status does not follow links, so a link to nothing still counts as
                // present.
                EXPECT_TRUE(fs::symlink_status(aside).type() != fs::file_type::not_found) << aside;
                EXPECT_FALSE(fs::exists(SaveFolder() / (file + ".damaged-2"))) << file;
            }

            // Play goes on, and the next launch finds only sound files.
            SaveLevel(Level() + 10);
            // A second store, so that the first one becomes the previous version. With both files
            // damaged the level goes from -1 to 9 and then 10, hence the 11 added below.
            SaveLevel(Level() + 1);
            Restart();
            EXPECT_EQ(Level(), (!currentDamaged ? 2 : !previousDamaged ? 1 : -1) + 11);
            EXPECT_EQ(TakeWarnings(), "");
            EXPECT_TRUE(fs::is_regular_file(SaveFolder() / previous));
            for (const std::string& file : damaged) {
                EXPECT_TRUE(fs::symlink_status(SaveFolder() / (file + ".damaged-1")).type() !=
                            fs::file_type::not_found);
            }
        }
    }
}

TEST_F(Saving, ANumberOutsideItsRangeIsDamageAndThePreviousValueOrTheFallbackIsUsed) {
    constexpr SaveRange Levels{0, 5};
    // The fallback 3 differs from the stored 1 and 2, so the result shows which source was used.
    const auto level = [] { return Saves().Load("level", File, 3, Levels); };
    const auto coins = [] { return Saves().Load("coins", File, 0.0f, {0, 100}); };
    const auto place = [] { return Saves().Load("place", File, Place{}); };
    struct Case {
        std::string key;
        // JSON text that replaces the key's "value" while its "type" stays.
        std::string value;
        /// What the message says was found and was expected.
        std::string said;
        /// The value that the message says is used instead: the previous version's, then the fallback.
        std::string previous;
        std::string fallback;
    };
    // Spelled as the messages print a record: compact, with position before room although Persist
    // lists room first.
    const std::string placed = R"({"position":{"x":1.0,"y":2.0,"z":3.0},"room":4})";
    const std::string nowhere = R"({"position":{"x":0.0,"y":0.0,"z":0.0},"room":0})";
    // 2147483648 is one more than an int holds and would turn negative if narrowed before the
    // range check; likewise 1e308 fits a double but no float. A number out of range is told only
    // the range, while a value of the wrong kind is also told what kind was expected.
    const std::vector<Case> cases{
        {"level", "-1", "found -1, expected 0 to 5", "1", "3"},
        {"level", "6", "found 6, expected 0 to 5", "1", "3"},
        {"level", "2147483647", "found 2147483647, expected 0 to 5", "1", "3"},
        {"level", "2147483648", "found 2147483648, expected 0 to 5", "1", "3"},
        {"level", "2.5", "found 2.5, expected a whole number from 0 to 5", "1", "3"},
        {"level", R"("two")", R"(found "two", expected a whole number from 0 to 5)", "1", "3"},
        {"coins", "-5", "found -5, expected 0 to 100", "20.0", "0.0"},
        {"coins", "3.4e38", "found 3.4e38, expected 0 to 100", "20.0", "0.0"},
        {"coins", "1e308", "found 1e308, expected 0 to 100", "20.0", "0.0"},
        {"coins", "true", "found true, expected a number from 0 to 100", "20.0", "0.0"},
        {"place", R"({"room": -1, "position": {"x": 0, "y": 0, "z": 0}})", "found -1, expected 0 to 99", placed,
         nowhere},
        {"place", R"({"position": {"x": 0, "y": 0, "z": 0}})",
         R"(found {"position":{"x":0,"y":0,"z":0}}, expected a record with "room")", placed, nowhere},
        {"place", "[]", R"(found [], expected a record with "room")", placed, nowhere}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key + " " + test.value);
        std::filesystem::remove_all(SaveFolder() / "Saves");
        Saves().Save("level", File, 1);
        Saves().Save("coins", File, 20.0f);
        Saves().Save("place", File, Place{4, {1, 2, 3}});
        Run::Get<SaveDisk>().Wait();
        Saves().Save("level", File, 2);
        auto contents = nlohmann::json::parse(OnDisk());
        contents[test.key]["value"] = nlohmann::json::parse(test.value);
        Overwrite(contents.dump());
        Restart();
        // 2 - 1 = 1 from the previous version if the level is the damaged key, else the current 2:
        // damage to one key must not roll back the others.
        EXPECT_EQ(level(), 2 - (test.key == "level"));
        // Coins and place are equal in both versions, so for them only the warning shows that the
        // previous one was used.
        EXPECT_EQ(coins(), 20);
        EXPECT_EQ(place(), (Place{4, {1, 2, 3}}));
        const std::string damagedAt = fmt::format("Save file {} is damaged at \"{}\" ({})", File, test.key, test.said);
        EXPECT_THAT(TakeWarnings(),
                    testing::AllOf(HasSubstr(damagedAt),
                                   HasSubstr("; using its previous version's value, " + test.previous + ".")));

        // With no sound value left anywhere, the fallback.
        Overwrite(contents.dump());
        // File is a plain pointer, so one side has to be a std::string for + to join them.
        std::filesystem::remove(SaveFolder() / (File + std::string(".previous")));
        Restart();
        EXPECT_EQ(level(), test.key == "level" ? 3 : 2);
        EXPECT_EQ(coins(), test.key == "coins" ? 0 : 20);
        EXPECT_EQ(place(), (test.key == "place" ? Place{} : Place{4, {1, 2, 3}}));
        EXPECT_THAT(TakeWarnings(),
                    testing::AllOf(HasSubstr(damagedAt), HasSubstr("; using the default, " + test.fallback + ".")));
    }
}

TEST_F(Saving, ALongListIsStoredWithinWhatTheReaderTakesAndReadBack) {
    // Indented, these would take about 1.4 MB.
    std::vector<Place> places;
    // Rooms stay within 0 to 99, and the coordinates are multiples of a quarter or a half, which
    // floats hold exactly, so the lists can be compared for equality. The last place is {99,
    // {2999.75, -2, -2.5}}.
    for (int i = 0; i < 12'000; ++i) places.push_back({i % 100, {i * 0.25f, -2, i % 7 - 3.5f}});
    Saves().Save("places", File, places);
    Restart();
    EXPECT_EQ(Saves().Load("places", File, std::vector<Place>()), places);
    EXPECT_EQ(TakeWarnings(), "");
}

TEST_F(Saving, AStoreLargerThanTheReaderTakesIsRefusedAndTheFileKeepsWhatItHeld) {
    SaveLevel(4);
    // Each note takes 8 bytes with its quotes, so the notes alone come to about LargestFile and
    // the commas between them go past it.
    Saves().Save("notes", File, std::vector<std::string>(SaveDisk::LargestFile / 8, "a note"));
    Run::Get<SaveDisk>().Wait();
    // A refused store is an error, not a warning, and is taken here because TakeWarnings() expects
    // none.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(fmt::format("Save file {} is not stored", File))));
    Restart();
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(TakeWarnings(), "");
}

TEST_F(Saving, AKeyOfTheWrongTypeIsRecoveredAloneEvenAfterOtherStores) {
    SaveLevel(1);
    SaveLevel(2);
    Overwrite(R"({"level": {"type": "bool", "value": true}})");
    Restart();
    // Stored before the level is loaded, because a store that lands keeps the file it replaces as
    // the previous version. The level's 1 has to survive that.
    for (const int coins : {10, 20}) Saves().Save("coins", File, coins);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Saves().Load("coins", File, 0), 20);
}

TEST_F(Saving, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
    SaveLevel(1);
    Overwrite("garbage");
    // The predicate is asked about an operation and makes it fail by returning true.
    Run::Get<SaveDisk>().failsWhen = [](Operation operation) { return operation == Operation::SetAside; };
    EXPECT_EQ(Level(), -1);
    SaveLevel(5);
    // The store of 5 must not land while the garbage cannot be moved out of its way.
    EXPECT_EQ(OnDisk(), "garbage");

    Run::Get<SaveDisk>().failsWhen = {};
    // The refused 5 is still what the run holds, so this stores 6, and the garbage can now be set
    // aside first.
    SaveLevel(Level() + 1);
    Restart();
    EXPECT_EQ(Level(), 6);
    EXPECT_EQ(OnDisk(".damaged-1"), "garbage");
}

// Adds GetParam(), the operation that fails, to the fixture.
class FailingStore : public Saving, public testing::WithParamInterface<Operation> {};

TEST_P(FailingStore, LeavesTheOldFileWholeAndIsRetriedByAnyLaterStore) {
    for (const int failures : {1, 5}) {
        SaveLevel(0);
        const std::string before = OnDisk();
        Run::Get<SaveDisk>().failsWhen = [](Operation operation) { return operation == GetParam(); };
        // SaveLevel() waits each time, so these are separate failed attempts and not one joined
        // store.
        for (int level = 1; level <= failures; ++level) SaveLevel(level);
        EXPECT_EQ(OnDisk(), before);
        // The run goes on with the newest value although the file still holds 0.
        EXPECT_EQ(Level(), failures);
        EXPECT_THAT(TakeWarnings(), HasSubstr("Could not store"));

        Run::Get<SaveDisk>().failsWhen = {};
        // Not a store to the save file at all, yet it has to bring the failed one along.
        Preferences::SetInt("Other", 1);
        Restart();
        EXPECT_EQ(Level(), failures);
    }
}

// SetAside has a test of its own above, as it takes a damaged file to come about. The last
// argument names each case after its operation.
INSTANTIATE_TEST_SUITE_P(AtEachOperation, FailingStore,
                         testing::Values(Operation::CreateFolder, Operation::Open, Operation::Write, Operation::Sync,
                                         Operation::KeepPrevious, Operation::Replace),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_F(Saving, ASaveFolderThatCannotBeMadeOnlyWarns) {
    // A regular file where the folder should be makes creating the folder fail for real, without
    // failsWhen.
    std::ofstream(SaveFolder() / "Saves") << "in the way";
    SaveLevel(3);
    EXPECT_EQ(Level(), 3);
    EXPECT_THAT(TakeWarnings(), HasSubstr("Could not store"));
}

}  // namespace
}  // namespace Engine
