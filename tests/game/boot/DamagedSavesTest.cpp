#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveDisk.h"
#include "framework/sound/MixerVolume.h"
#include "game/banners/EndLevelPopUp.h"
#include "game/level/LevelConfig.h"
#include "game/talents/TalentsManager.h"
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

/// The file stays whole and well-formed, but grows far larger than any the game writes.
std::string Oversized(const std::string& text) {
    constexpr int ExtraKeys = 40'000;
    nlohmann::json contents = nlohmann::json::parse(text);
    for (int key = 0; key < ExtraKeys; ++key) contents[fmt::format("extra{}", key)] = {{"type", "int"}, {"value", 0}};
    return contents.dump();
}

/// The first key is given again at the end of the file, with a value that is sound on its own.
std::string WithAKeyTwice(const std::string& text) {
    const nlohmann::json contents = nlohmann::json::parse(text);
    nlohmann::json again = contents.begin().value();
    nlohmann::json& value = again["value"];
    if (value.is_number_integer()) value = value.get<int>() + 1;
    if (value.is_number_float()) value = value.get<double>() + 1;
    return text.substr(0, text.rfind('}')) + fmt::format(", \"{}\": {}}}", contents.begin().key(), again.dump());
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
    {"too large", Oversized},
    {"a key twice", WithAKeyTwice},
};

/// The shipped game after a won level: every save file it writes is there, with a previous version beside it.
class DamagedSaves : public QuietLevelTest {
protected:
    void SetUp() override {
        QuietLevelTest::SetUp();
        // Each step lands before the next, as on a disk that keeps up with the game: a step's files then keep the
        // one before as their previous version.
        StartLevel();
        Landed();
        The<LevelManager>()->CompleteLevel();
        Landed();
        Seconds(1);
        The<CompleteLevelPopUp>()->OnClickClaim();
        Landed();
        AwaitLoadedScene();
        Landed();
        Resolve<SoftCurrencyModel>()->Earn(25);
        Landed();
        Resolve<SoftCurrencyModel>()->Earn(10);
        ASSERT_EQ(Coins(), 35);
        ASSERT_EQ(The<LevelManager>()->levelIndex(), 2);
    }

    static void Landed() { Run::Get<SaveDisk>().Wait(); }

    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(SaveFolder())) {
            if (entry.path().extension() == ".save") files.push_back(entry.path());
        }
        std::ranges::sort(files);
        return files;
    }

    /// So that a touch starts the level at once, however many levels were played.
    void SkipTutorials() const {
        const fs::path path = SaveFolder() / CrossLevel;
        nlohmann::json flags = Parsed(path);
        for (const std::string name : {"TalentsSection", "TalentsDraw", "BattleSection"}) {
            flags[name + "TutorialCompleted"] = {{"type", "bool"}, {"value", true}};
        }
        Write(path, flags.dump());
    }

    static inline const std::string CrossLevel = "Saves/CrossLevel/Default.save";
    static inline const std::string LevelFile = "Saves/Level_01_01/LevelDefault.save";

    std::string NameOf(const fs::path& path) const { return fs::relative(path, SaveFolder()).string(); }
    static nlohmann::json Parsed(const fs::path& path) { return nlohmann::json::parse(Read(path)); }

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
            const auto asides = [&] {
                std::vector<std::string> texts;
                for (const auto& entry : fs::directory_iterator(file.parent_path())) {
                    if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-")) {
                        texts.push_back(Read(entry.path()));
                    }
                }
                return texts;
            };
            const std::size_t asideBefore = asides().size();
            Write(file, damaged);
            Log::Clear();
            Restart();
            ASSERT_NO_THROW(BootQuietLevel());
            // The level's own counters are read only as it is played; read them as it would.
            EXPECT_THAT(The<LevelManager>()->levelConfig()->completedTimes(), testing::AnyOf(0, 1));

            EXPECT_THAT(Said(), HasSubstr(file.filename().string()));
            // Once, as it was, however many of its keys were damaged.
            const std::vector<std::string> asideAfter = asides();
            EXPECT_EQ(asideAfter.size(), asideBefore + 1);
            EXPECT_EQ(std::ranges::count(asideAfter, damaged), 1);
            // Each file loses at most its last write: the coins their last earning, the level's own file and the
            // levels' file the level's end, which stored each of them whole in one frame.
            EXPECT_THAT(The<LevelManager>()->levelIndex(), testing::AnyOf(2, NameOf(file) == CrossLevel ? 1 : 2));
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

TEST_F(DamagedSaves, AnImpossibleValueIsReportedAndThePreviousOneUsedWhilePlayGoesOn) {
    struct Case {
        std::string file;
        std::string key;
        nlohmann::json entry;
        std::function<float()> asThePlayerSees;
        std::vector<float> sound;
        /// What the message says was found and expected, and what is used instead.
        std::string said;
        std::string used;
        /// The file's whole text, in place of the entry given to the key.
        std::function<std::string(const nlohmann::json& sound)> rewritten = {};
    };
    const auto levelIndex = [] { return static_cast<float>(The<LevelManager>()->levelIndex()); };
    const auto echo = [] {
        for (const Ref<TalentModel>& model : The<TalentsManager>()->models()) {
            if (model->id() == "echo") return static_cast<float>(model->count());
        }
        throw std::runtime_error("no talent echo");
    };
    const auto coins = [] { return static_cast<float>(Coins()); };
    const auto music = [] { return MixerVolume::instance()->GetClampedMusicVolume(); };
    const auto retries = [] { return static_cast<float>(The<LevelManager>()->levelConfig()->retriesCount()); };
    const auto completed = [] { return static_cast<float>(The<LevelManager>()->levelConfig()->completedTimes()); };
    const auto number = [](std::string_view type, nlohmann::json value) {
        return nlohmann::json{{"type", type}, {"value", value}};
    };
    // 1 for the one level of the data, 0 for none yet, and -1 for any other.
    const auto lastLevel = [] {
        const std::string id = The<LevelManager>()->lastCompletedLevelId();
        return id.empty() ? 0.0f : id == "quiet" ? 1.0f : -1.0f;
    };
    const std::string crossLevel = CrossLevel, level = LevelFile, defaultZero = "the default, 0";
    const std::string currencies = "Saves/CrossLevel/Currencies.save",
                      fromPrevious = "its previous version's value, 25.0";
    const std::string lost = "found no such key, expected the one that its previous version holds";
    const auto coinsLost = [&](std::function<std::string(const nlohmann::json&)> rewritten) {
        return Case{currencies, "SoftCurrencyAmount", {}, coins, {25, 35}, lost, fromPrevious, std::move(rewritten)};
    };
    const std::vector<Case> cases{
        // Above the highest maximum that any talent may be given.
        {"Saves/Game/Talents.save",
         "echo",
         number("int", 1001),
         echo,
         {0},
         "found 1001, expected 0 to 1000",
         defaultZero},
        {"Saves/Game/Talents.save", "echo", number("int", -2), echo, {0}, "found -2, expected 0 to 1000", defaultZero},
        // The levels' file keeps as its previous version the one before the level's end, whose frame was stored
        // whole and first wrote the level index.
        {crossLevel,
         "LevelIndex",
         number("int", -1),
         levelIndex,
         {1},
         "found -1, expected 1 to 1000000",
         "the default, 1"},
        {crossLevel,
         "LevelIndex",
         number("int", 0),
         levelIndex,
         {1},
         "found 0, expected 1 to 1000000",
         "the default, 1"},
        {crossLevel,
         "LevelIndex",
         number("int", 2147483647),
         levelIndex,
         {1},
         "found 2147483647, expected 1 to 1000000",
         "the default, 1"},
        {crossLevel,
         "LevelIndex",
         number("int", 2147483648),
         levelIndex,
         {1},
         "found 2147483648, expected 1 to 1000000",
         "the default, 1"},
        // The previous version was written before any level was won.
        {crossLevel,
         "LastCompletedLevelId",
         number("string", "3"),
         lastLevel,
         {0},
         "found \"3\", expected \"\" or \"quiet\"",
         "the default, \"\""},
        // The coins' previous version is the one before their last earning: a launch stores no file that it leaves
        // as it was.
        {currencies,
         "SoftCurrencyAmount",
         number("float", -5),
         coins,
         {25, 35},
         "found -5, expected 0 to 16777216",
         fromPrevious},
        {currencies,
         "SoftCurrencyAmount",
         number("float", 3.4e38),
         coins,
         {25, 35},
         "found 3.4e38, expected 0 to 16777216",
         fromPrevious},
        {currencies,
         "SoftCurrencyAmount",
         number("float", 1e308),
         coins,
         {25, 35},
         "found 1e308, expected 0 to 16777216",
         fromPrevious},
        // Emptied of its keys, or with a key misspelt: what the previous version holds was lost.
        coinsLost([](const nlohmann::json&) { return std::string("{}"); }),
        coinsLost([](const nlohmann::json&) { return std::string("\xef\xbb\xbf{}"); }),
        coinsLost([](nlohmann::json contents) {
            contents[std::string("Soft\0CurrencyAmount", 19)] = contents["SoftCurrencyAmount"];
            contents.erase("SoftCurrencyAmount");
            return contents.dump();
        }),
        {level,
         "retriesCount",
         number("int", 2147483647),
         retries,
         {0},
         "found 2147483647, expected 0 to 10000",
         defaultZero},
        {level, "completedTimes", number("int", -1), completed, {0, 1}, "found -1, expected 0 to 10000", defaultZero},
        {"Default.save",
         "MusicVolume",
         number("float", -1000),
         music,
         {1},
         "found -1000, expected -80 to 0",
         "the default, 0.0"},
    };
    SkipTutorials();
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} ({})", test.file, test.key, test.entry.dump(), test.said));
        const fs::path path = SaveFolder() / test.file;
        const std::string whole = fs::exists(path) ? Read(path) : "{}";
        const nlohmann::json sound = nlohmann::json::parse(whole);
        nlohmann::json damaged = sound;
        damaged[test.key] = test.entry;
        fs::create_directories(path.parent_path());
        // A new file, as an editor writes one: the previous version may share the old one's contents on the disk.
        fs::remove(path);
        Write(path, test.rewritten ? test.rewritten(sound) : damaged.dump());
        Log::Clear();
        Restart();
        ASSERT_NO_THROW(BootQuietLevel());
        EXPECT_THAT(test.sound, testing::Contains(test.asThePlayerSees()));
        EXPECT_THAT(Said(), HasSubstr(fmt::format("Save file {} is damaged at \"{}\" ({}); using {}.", test.file,
                                                  test.key, test.said, test.used)));

        // Every other key of the file is as it was; the level won and the coins but for their file's last write are
        // kept.
        const nlohmann::json kept = Parsed(path);
        for (const auto& [key, entry] : sound.items()) {
            if (key == test.key) continue;
            EXPECT_EQ(kept.value(key, nlohmann::json()), entry) << key;
        }
        EXPECT_THAT(The<LevelManager>()->levelIndex(), testing::AnyOf(2, test.file == CrossLevel ? 1 : 2));
        EXPECT_THAT(Coins(), testing::AnyOf(35, 25));
        StartLevel();
        Seconds(1);
        EXPECT_TRUE(The<LevelStartManager>()->levelStarted());
        EXPECT_FALSE(Hero()->healthModule()->isDead());
        Said();

        // What the disk holds now is sound, and the player sees the same at the next launch.
        const float seen = test.asThePlayerSees();
        Log::Clear();
        Restart();
        BootQuietLevel();
        EXPECT_EQ(test.asThePlayerSees(), seen);
        EXPECT_THAT(Said(), testing::Not(HasSubstr("Save file")));
        Write(path, whole);
    }
}

/// A counter that the game stops at a ceiling, so that what it stores is never damage at the next launch.
struct Ceiling {
    std::string name;
    std::string file;
    std::string key;
    nlohmann::json belowTheCeiling;
    /// One step of play in a fresh launch, which counts once.
    enum class Play { Earn, Complete, Fail } play;
    double ceiling;
};

void PrintTo(const Ceiling& ceiling, std::ostream* stream) {
    *stream << ceiling.name;
}

const std::vector<Ceiling> Ceilings{
    {"Balance", "Saves/CrossLevel/Currencies.save", "SoftCurrencyAmount", (1 << 24) - 1.0, Ceiling::Play::Earn,
     1 << 24},
    {"LevelIndex", "Saves/CrossLevel/Default.save", "LevelIndex", 999'999, Ceiling::Play::Complete, 1'000'000},
    {"CompletedTimes", "Saves/Level_01_01/LevelDefault.save", "completedTimes", 9'999, Ceiling::Play::Complete, 10'000},
    {"RetriesCount", "Saves/Level_01_01/LevelDefault.save", "retriesCount", 9'999, Ceiling::Play::Fail, 10'000},
};

/// One launch each, for each restart boots the whole game.
class CounterCeiling : public DamagedSaves, public testing::WithParamInterface<Ceiling> {
protected:
    static double AsThePlayerSees(const std::string& key) {
        const Ref<LevelConfig> level = The<LevelManager>()->levelConfig();
        if (key == "SoftCurrencyAmount") return Resolve<SoftCurrencyModel>()->amount();
        if (key == "LevelIndex") return The<LevelManager>()->levelIndex();
        return key == "completedTimes" ? level->completedTimes() : level->retriesCount();
    }

    void PlayOnce(Ceiling::Play play) {
        if (play == Ceiling::Play::Earn) return Resolve<SoftCurrencyModel>()->Earn(5);
        StartLevel();
        if (play == Ceiling::Play::Complete) {
            The<LevelManager>()->CompleteLevel();
        } else {
            The<LevelManager>()->FailLevel();
        }
    }
};

TEST_P(CounterCeiling, StopsThereAndTheNextLaunchTakesItWithoutAWord) {
    const Ceiling& test = GetParam();
    SkipTutorials();
    const fs::path path = SaveFolder() / test.file;
    nlohmann::json seeded = Parsed(path);
    seeded[test.key]["value"] = test.belowTheCeiling;
    Write(path, seeded.dump());
    // Up to the ceiling, and once past it.
    for (int step = 0; step < 2; ++step) {
        Restart();
        BootQuietLevel();
        PlayOnce(test.play);
    }
    Log::Clear();
    Restart();
    BootQuietLevel();
    EXPECT_EQ(AsThePlayerSees(test.key), test.ceiling);
    EXPECT_EQ(Parsed(path)[test.key]["value"].get<double>(), test.ceiling);
    StartLevel();
    EXPECT_TRUE(The<LevelStartManager>()->levelStarted());
    EXPECT_THAT(Said(), testing::Not(HasSubstr("Save file")));
}

INSTANTIATE_TEST_SUITE_P(EachCounter, CounterCeiling, testing::ValuesIn(Ceilings),
                         [](const auto& test) { return test.param.name; });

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
