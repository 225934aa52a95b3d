/*
 * Checks the balance curves and their rounding as plain calculations, then the upgrades that use
 * such a curve in a running scene. An upgrade's level is raised through UpgradeDebug, kept in the
 * saves across Restart, and read back through the model and the two providers. Open has to be
 * called again after a Restart to get a scene and a model for the new run.
 */
#include "engine/storage/SaveDisk.h"
#include "framework/balance/UpgradeProviders.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

float ValueAt(const std::string& yaml, int level) {
    GameBalanceValueConfig curve;
    FieldTraits<GameBalanceValueConfig>::Load(curve, DataNode::Parse(yaml, "curve"), {});
    return curve.Calculate(level);
}

TEST(Balance, CurvesFollowTheirFormulaAndRoundAllButLevelZero) {
    const std::tuple<const char*, int, float> cases[] = {
        {"{formula: Plus, start: 10, step: 2}", 2, 14},
        {"{formula: Minus, start: 100, step: 2, stepGrowthRate: 3, stepGrowthAcceleration: 2}", 3, 46},
        {"{formula: Exponent, start: 100, step: 2, stepGrowthRate: 2}", 2, 1600},
        {"{formula: Plus, start: 12, step: 2, round: Nearest5}", 0, 12},
        {"{formula: Plus, start: 12, step: 2, round: Nearest5}", 1, 15},
        {"{formula: Plus, start: 12, step: 2, round: Nearest5}", -1, 10},
        {"{formula: Preset, presetValues: [1, 2, 3]}", 10, 3},
        {"{formula: Preset, presetValues: [1, 2, 3]}", -2, 1},
        {"{formula: Preset}", 1, 0}};
    // Plus at level 2 gives 10 + 2 * 2 = 14. With rounding, level 1 gives 14 and then 15, level -1
    // gives 10, and level 0 keeps its start of 12 although that is no multiple of 5. Presets count
    // from level 0; a level past either end takes the nearest entry, and an empty list gives 0.
    for (const auto& [yaml, level, value] : cases) EXPECT_EQ(ValueAt(yaml, level), value) << yaml;

    EXPECT_THAT([] { ValueAt("{formula: Preset, presetValues: [1], useLastWhenOutOfRangeOfPreset: false}", 1); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("none for level 1")));
}

TEST(Balance, RoundingPicksItsStepByTheUnroundedValue) {
    using enum GameBalanceRound;
    const std::tuple<GameBalanceRound, float, float> cases[] = {{Nearest5_10, 97.5f, 100},
                                                                {Nearest5_10, 104, 100},
                                                                {Nearest5_10, 125, 120},
                                                                {Nearest0_75, 2, 2.25f},
                                                                {Nearest5_10_50_100, 9930, 9950},
                                                                {Nearest5_10_50_100, 10'040, 10'000},
                                                                {Nearest5_50_500_5000, 1300, 1500},
                                                                {Nearest500_2500_5000, 12'000, 12'500},
                                                                {Nearest5_50_500_5000, 12'000, 1e4},
                                                                {None, 1.23f, 1.23f}};
    // The size of the value selects the step: 104 uses 10 and becomes 100, where a step of 5 would
    // give 105. Likewise 9930 uses 50 and 10'040 uses 100. Halves go to the even multiple, so 97.5
    // / 5 = 19.5 becomes 20 steps and 125 / 10 = 12.5 becomes 12.
    for (const auto& [rule, value, rounded] : cases) {
        EXPECT_EQ(GameBalanceRoundCalculator::RoundValue(rule, value), rounded) << EnumName(rule);
    }
}

class NoUpgrades : public UpgradesSubCollection {
public:
    std::vector<Ref<Upgrade>> GetUpgrades() const override { return {}; }
};
// Registration lets the scene text below create this class by its type name.
REGISTER_TYPE(NoUpgrades);

class Upgrades : public Testing::RunTest {
protected:
    // The anchor &reach stands at the first use, and the aliases after it make the debug
    // component, both providers and the controller refer to the same upgrade. YAML needs the
    // anchor to come before its aliases.
    Ref<UpgradeModel> Open(int maxLevel = 2) {
        LoadScene(fmt::format(fmt::runtime(R"(
            components:
              - UpgradesInstaller
              - UpgradeDebug: {{upgrade: &reach {{id: reach, maxLevel: {}, valueConfig: {{formula: Plus, step: 1.25}}}}}}
              - UpgradeLevelProvider: {{upgrade: *reach}}
              - UpgradeValueProvider: {{upgrade: *reach}}
            children:
              - name: Upgrades
                components:
                  - UpgradesController: {{collection: {{upgrades: [*reach], subCollections: [{{type: NoUpgrades}}]}}}})"),
                              maxLevel));
        return Resolve<UpgradesController>()->GetModel("reach");
    }
};

TEST_F(Upgrades, LevelsStopAtTheMaximumAndSurviveARestartUntilCleared) {
    const Ref<UpgradeModel> model = Open();
    for (int i = 0; i < 3; ++i) The<UpgradeDebug>()->LevelUp();
    EXPECT_EQ(model->onUpgrade.dispatchCount(), 2);

    Restart();
    const Ref<UpgradeModel> reloaded = Open();
    // UpgradeLevelProvider gives the value of the curve and not the level: 2 * 1.25 = 2.5.
    EXPECT_EQ(The<UpgradeLevelProvider>()->value(), 2.5f);
    EXPECT_EQ(The<UpgradeValueProvider>()->value(), 3);
    reloaded->upgrade()->ClearSave();
    EXPECT_EQ(reloaded->level(), 0);

    Restart();
    EXPECT_EQ(Open()->level(), 0);
}

TEST_F(Upgrades, ALevelSavedAboveAMaximumLoweredSinceCountsAsTheMaximumAndIsKept) {
    Open();
    for (int i = 0; i < 2; ++i) The<UpgradeDebug>()->LevelUp();

    Restart();
    const Ref<UpgradeModel> lowered = Open(1);
    EXPECT_EQ(lowered->level(), 1);
    EXPECT_FALSE(lowered->CanLevelUp());
    EXPECT_EQ(The<UpgradeLevelProvider>()->value(), 1.25f);
    // Waits for the disk first, so that anything saving has to report is in the log before it is
    // searched.
    Run::Get<SaveDisk>().Wait();
    for (const Log::Line& line : Log::Recent()) EXPECT_NE(line.level, Log::Level::Warning) << line.text;

    Restart();
    // With the old maximum back, level 2 returns, so opening with the lower maximum did not
    // overwrite the save.
    EXPECT_EQ(Open()->level(), 2);
}

TEST_F(Upgrades, TheFirstControllerOutlivesItsSceneAndLaterOnesGo) {
    const Ref<UpgradeModel> model = Open();
    EXPECT_EQ(Open(), model);
    // The second scene brings a controller of its own, which needs these frames to go away.
    Frames();
    EXPECT_THAT(All<UpgradesController>(), testing::ElementsAre(UpgradesController::instance()));
    EXPECT_ANY_THROW(UpgradesController::instance()->GetValue("unknown"));
}

}  // namespace
}  // namespace Vormex
