#include "engine/storage/SaveFiles.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveDisk.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

using Operation = SaveDisk::Operation;
using testing::HasSubstr;

constexpr const char* File = "Saves/Test.save";

struct Place {
    void Persist(SaveNode node) {
        node.Field("room", room, {0, 99});
        node.Field("position", position);
    }
    bool operator==(const Place&) const = default;

    int room = 0;
    Vec3 position{};
};

class Saving : public Testing::RunTest {
protected:
    static SaveFiles& Saves() { return Run::Get<SaveFiles>(); }
    static int Level() { return Saves().Load("level", File, -1); }
    /// And lets it land, so that the next store keeps it as the previous version: stores that wait together land as
    /// one.
    static void SaveLevel(int level) {
        Saves().Save("level", File, level);
        Run::Get<SaveDisk>().Wait();
    }

    std::string OnDisk(const std::string& ending = "") const {
        std::ifstream stream(SaveFolder() / (File + ending));
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    void Overwrite(const std::string& text) const { std::ofstream(SaveFolder() / File) << text; }

    /// Once the save disk is done, for it warns of what it could not store.
    static std::string TakeWarnings() {
        Run::Get<SaveDisk>().Wait();
        std::string warnings;
        for (const Log::Line& line : Log::Recent()) warnings += line.level == Log::Level::Warning ? line.text : "";
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        return warnings;
    }
};

TEST_F(Saving, EveryKindOfValueSurvivesARestart) {
    const std::vector<Place> places{{3, {0.1f, -2, 5}}, {}};
    EXPECT_EQ(Level(), -1);
    EXPECT_TRUE(std::filesystem::is_empty(SaveFolder()));
    Saves().Save("places", File, places);
    Saves().Save("../name", File, std::string("a \"b\""));
    Saves().Save("endless", File, INFINITY);
    Saves().Save("deleted", File, true);
    Saves().DeleteKey("deleted", File);
    Preferences::SetInt("ShowStats", 1);

    Restart();
    EXPECT_EQ(Saves().Load("places", File, std::vector<Place>()), places);
    EXPECT_EQ(Saves().Load("../name", File, std::string()), "a \"b\"");
    EXPECT_EQ(Saves().Load("endless", File, 0.0f), std::numeric_limits<float>::max());
    EXPECT_FALSE(Saves().KeyExists("deleted", File));
    EXPECT_EQ(Preferences::GetInt("ShowStats"), 1);
    EXPECT_EQ(TakeWarnings(), "");
}

TEST_F(Saving, NoPathLeavesTheSaveFolder) {
    for (const char* path : {"../out.save", "Saves/../../out.save", "/tmp/out.save", "", "Saves/", "."}) {
        EXPECT_THROW(Saves().Save("level", path, 1), std::invalid_argument) << path;
    }
}

/// A whole file, well-formed, that holds the level and enough other keys to be far larger than any save.
std::string Oversized() {
    std::string text = R"({"level": {"type": "int", "value": 2})";
    for (int key = 0; text.size() <= 1 << 20; ++key)
        text += fmt::format(R"(, "key{}": {{"type": "int", "value": 0}})", key);
    return text + "}";
}

TEST_F(Saving, ADamagedFileIsKeptAsideAndItsPreviousVersionUsed) {
    const std::vector<std::string> damages{
        "",
        R"({"level": {"type": "int", "val)",
        "\xff\x01garbage",
        "[1, 2]",
        std::string(100000, '[') + std::string(100000, ']'),
        R"({"level": 2})",
        R"({"level": {"type": "string", "value": "two"}})",
        R"({"level": {"type": "int", "value": "two"}})",
        R"({"level": {"type": "int", "value": 99999999999}})",
        R"({"level": {"type": "int", "value": 2}, "level": {"type": "int", "value": 7}})",
        R"({"level": {"type": "int", "value": 2, "value": 7}})",
        Oversized()};
    for (std::size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        SaveLevel(1);
        SaveLevel(2);
        Overwrite(damages[i]);
        Restart();
        EXPECT_EQ(Level(), 1);
        EXPECT_THAT(TakeWarnings(), HasSubstr(File));
        const std::string aside = fmt::format(".damaged-{}", i + 1);
        EXPECT_TRUE(std::filesystem::exists(SaveFolder() / (File + aside)));
        EXPECT_EQ(OnDisk(aside), damages[i]);

        Restart();
        EXPECT_EQ(Level(), 1);
        EXPECT_EQ(TakeWarnings(), "");
    }
}

TEST_F(Saving, ANumberOutsideItsRangeIsDamageAndThePreviousValueOrTheFallbackIsUsed) {
    constexpr SaveRange Levels{0, 5};
    const auto level = [] { return Saves().Load("level", File, 3, Levels); };
    const auto coins = [] { return Saves().Load("coins", File, 0.0f, {0, 100}); };
    const auto place = [] { return Saves().Load("place", File, Place{}); };
    struct Case {
        std::string key;
        std::string value;
    };
    const std::vector<Case> cases{
        {"level", "-1"}, {"level", "6"},      {"level", "2147483647"},
        {"coins", "-5"}, {"coins", "3.4e38"}, {"place", R"({"room": -1, "position": {"x": 0, "y": 0, "z": 0}})"}};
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
        EXPECT_EQ(level(), 2 - (test.key == "level"));
        EXPECT_EQ(coins(), 20);
        EXPECT_EQ(place(), (Place{4, {1, 2, 3}}));
        EXPECT_THAT(TakeWarnings(), testing::AllOf(HasSubstr(File), HasSubstr('"' + test.key + '"')));

        // With no sound value left anywhere, the fallback.
        Overwrite(contents.dump());
        std::filesystem::remove(SaveFolder() / (File + std::string(".previous")));
        Restart();
        EXPECT_EQ(level(), test.key == "level" ? 3 : 2);
        EXPECT_EQ(coins(), test.key == "coins" ? 0 : 20);
        EXPECT_EQ(place(), (test.key == "place" ? Place{} : Place{4, {1, 2, 3}}));
        EXPECT_THAT(TakeWarnings(), HasSubstr(File));
    }
}

TEST_F(Saving, AKeyOfTheWrongTypeIsRecoveredAloneEvenAfterOtherStores) {
    SaveLevel(1);
    SaveLevel(2);
    Overwrite(R"({"level": {"type": "bool", "value": true}})");
    Restart();
    for (const int coins : {10, 20}) Saves().Save("coins", File, coins);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Saves().Load("coins", File, 0), 20);
}

TEST_F(Saving, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
    SaveLevel(1);
    Overwrite("garbage");
    Run::Get<SaveDisk>().failsWhen = [](Operation operation) { return operation == Operation::SetAside; };
    EXPECT_EQ(Level(), -1);
    SaveLevel(5);
    EXPECT_EQ(OnDisk(), "garbage");

    Run::Get<SaveDisk>().failsWhen = {};
    SaveLevel(Level() + 1);
    Restart();
    EXPECT_EQ(Level(), 6);
    EXPECT_EQ(OnDisk(".damaged-1"), "garbage");
}

class FailingStore : public Saving, public testing::WithParamInterface<Operation> {};

TEST_P(FailingStore, LeavesTheOldFileWholeAndIsRetriedByAnyLaterStore) {
    for (const int failures : {1, 5}) {
        SaveLevel(0);
        const std::string before = OnDisk();
        Run::Get<SaveDisk>().failsWhen = [](Operation operation) { return operation == GetParam(); };
        for (int level = 1; level <= failures; ++level) SaveLevel(level);
        EXPECT_EQ(OnDisk(), before);
        EXPECT_EQ(Level(), failures);
        EXPECT_THAT(TakeWarnings(), HasSubstr("Could not store"));

        Run::Get<SaveDisk>().failsWhen = {};
        Preferences::SetInt("Other", 1);
        Restart();
        EXPECT_EQ(Level(), failures);
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachOperation, FailingStore,
                         testing::Values(Operation::CreateFolder, Operation::Open, Operation::Write, Operation::Sync,
                                         Operation::KeepPrevious, Operation::Replace),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_F(Saving, ASaveFolderThatCannotBeMadeOnlyWarns) {
    std::ofstream(SaveFolder() / "Saves") << "in the way";
    SaveLevel(3);
    EXPECT_EQ(Level(), 3);
    EXPECT_THAT(TakeWarnings(), HasSubstr("Could not store"));
}

}  // namespace
}  // namespace Engine
