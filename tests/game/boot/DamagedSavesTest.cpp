#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveDisk.h"
#include "game/banners/EndLevelPopUp.h"
#include "game/level/LevelConfig.h"
#include "tests/support/QuietLevelTest.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Operation = SaveDisk::Operation;
using testing::HasSubstr;

std::string Read(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

/// Every value of the file keeps its key and its type's name, but holds a value of another type.
std::string WithWrongTypes(const std::string& text) {
    nlohmann::json contents = nlohmann::json::parse(text);
    for (auto& [key, entry] : contents.items()) {
        entry["value"] = entry["value"].is_string() ? nlohmann::json(42) : nlohmann::json("forty-two");
    }
    return contents.dump();
}

struct Damage {
    std::string_view name;
    std::function<std::string(const std::string&)> of;
};

const std::vector<Damage> Damages{
    {"empty", [](const std::string&) { return std::string(); }},
    {"cut short", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"garbage", [](const std::string&) { return std::string("\xff\x01 not a save \x7f"); }},
    {"wrong types", WithWrongTypes},
};

/// The shipped game after a won level: every save file it writes is there, with a previous version beside it.
class DamagedSaves : public QuietLevelTest {
protected:
    void SetUp() override {
        QuietLevelTest::SetUp();
        StartLevel();
        The<LevelManager>()->CompleteLevel();
        Seconds(1);
        The<CompleteLevelPopUp>()->OnClickClaim();
        AwaitLoadedScene();
        Resolve<SoftCurrencyModel>()->Earn(25);
        Resolve<SoftCurrencyModel>()->Earn(10);
        ASSERT_EQ(Coins(), 35);
        ASSERT_EQ(The<LevelManager>()->levelIndex(), 2);
    }

    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(SaveFolder())) {
            if (entry.path().extension() == ".save") files.push_back(entry.path());
        }
        std::ranges::sort(files);
        return files;
    }

    std::string NameOf(const fs::path& path) const { return fs::relative(path, SaveFolder()).string(); }

    /// What the log said, and no error among it, once the save disk is done.
    static std::string Said() {
        Run::Get<SaveDisk>().Wait();
        std::string said;
        for (const Log::Line& line : Log::Recent()) said += line.text + "\n";
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        return said;
    }
};

TEST_F(DamagedSaves, TheGameStartsSaysWhatHappenedAndKeepsTheDamagedFile) {
    const std::vector<fs::path> files = Files();
    ASSERT_GE(files.size(), 4u);
    for (const Damage& damage : Damages) {
        for (const fs::path& file : files) {
            SCOPED_TRACE(fmt::format("{} {}", NameOf(file), damage.name));
            const std::string whole = Read(file);
            const std::string damaged = damage.of(whole);
            Write(file, damaged);
            Log::Clear();
            Restart();
            ASSERT_NO_THROW(BootQuietLevel());
            // The level's own counters are read only as it is played; read them as it would.
            EXPECT_THAT(The<LevelManager>()->levelConfig()->completedTimes(), testing::AnyOf(0, 1));

            EXPECT_THAT(Said(), HasSubstr(file.filename().string()));
            const bool setAside = damage.name != "wrong types";
            if (setAside) {
                const auto asides =
                    std::ranges::count_if(fs::directory_iterator(file.parent_path()), [&](const auto& entry) {
                        return entry.path().filename().string().starts_with(file.filename().string() + ".damaged-") &&
                               Read(entry.path()) == damaged;
                    });
                EXPECT_EQ(asides, 1);
            }
            // The level won is never lost; the coins lose at most their file's last write.
            EXPECT_EQ(The<LevelManager>()->levelIndex(), 2);
            EXPECT_THAT(Coins(), testing::AnyOf(35, 25));
            Write(file, whole);
            Log::Clear();
            Restart();
            BootQuietLevel();
            EXPECT_EQ(Coins(), 35);
            Said();
        }
    }
}

TEST_F(DamagedSaves, AStoreThatFailsForGoodLetsPlayGoOnAndTheNextOneThatWorksKeepsIt) {
    for (const Operation operation : {Operation::Open, Operation::Write, Operation::Replace}) {
        SCOPED_TRACE(std::string(EnumName(operation)));
        const int coins = Coins();
        Restart();
        Run::Get<SaveDisk>().failsWhen = [operation](Operation failing) { return failing == operation; };
        ASSERT_NO_THROW(BootQuietLevel());
        Resolve<SoftCurrencyModel>()->Earn(5);
        EXPECT_EQ(Coins(), coins + 5);
        EXPECT_THAT(Said(), HasSubstr("Could not store"));

        Run::Get<SaveDisk>().failsWhen = {};
        Resolve<SoftCurrencyModel>()->Earn(1);
        Restart();
        BootQuietLevel();
        EXPECT_EQ(Coins(), coins + 6);
        EXPECT_EQ(The<LevelManager>()->levelIndex(), 2);
        Said();
    }
}

}  // namespace
}  // namespace Testing
