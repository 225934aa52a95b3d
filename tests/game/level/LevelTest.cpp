/*
 * Plays short made-up levels from the loading screen to the closing popup and checks which level
 * comes next, what is counted, reported and saved, and which level data is refused. The level list
 * has to be set before the boot, and again after a restart. Claiming on the closing popup loads
 * the next scene, so objects found before it should be looked up anew, as Manager does on each
 * call.
 */
#include "framework/wallet/CurrencyModel.h"
#include "game/banners/EndLevelPopUp.h"
#include "game/character/HealthModule.h"
#include "game/character/InputHandler.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "tests/support/KeepTest.h"

namespace GameCore {
namespace {

using testing::ElementsAre;

class LevelTest : public Testing::KeepTest {
protected:
    static Ref<LevelManager> Manager() { return The<LevelManager>(); }
    static void UseTwoLevels() { UseLevels({Level({Plain()}), Level({Plain()}, "templates/locations/forge", 2)}); }

    template <class PopUp>
    void Claim() {
        // A timeout leaves only this function, not the test that called it, so the expectations
        // there still run.
        ASSERT_TRUE(RunUntil([] { return !The<PopUp>()->isHidden(); }));
        Seconds(1);
        The<PopUp>()->OnClickClaim();
        AwaitLoadedScene();
    }

    void Complete() {
        Manager()->CompleteLevel();
        Claim<CompleteLevelPopUp>();
    }
};

TEST_F(LevelTest, OnlyAMoveAfterTheLoadingScreenStartsTheLevel) {
    UseTwoLevels();
    Launch();
    ASSERT_TRUE(RunUntil([] { return The<LevelStartManager>() && SceneChanger::instance().loaderShown(); }));
    Frames(3);
    // The move is raised directly on the joystick, because the loading screen is still up. It must
    // be ignored, not remembered for later.
    The<SimpleJoystickDynamicHandler>()->OnMove.Raise(Axis::Forward);
    AwaitLoadedScene();
    EXPECT_FALSE(Room(0)->isStarted());
    StartLevel();
    // The condition is never met, so this simply walks back for 0.3 seconds. More movement must
    // not report the start a second time.
    Walk(
        -Axis::Forward, [] { return false; }, 0.3f);
    EXPECT_THAT(LevelReports(),
                ElementsAre("Checkpoint Level1:StartRoom1", "LevelStarted 1", "Checkpoint Level1_Start"));
}

TEST_F(LevelTest, ACompletionLeadsToTheNextLevelAndSurvivesARestart) {
    UseTwoLevels();
    Boot();
    const Ref<LevelConfig> first = Manager()->levelConfig();
    EXPECT_EQ(first->id, "level1");
    // One failure is put on record first, so that the zero retries below prove that completing the
    // level clears them.
    first->Fail();
    ASSERT_TRUE(Walk(Axis::Forward, [] { return Room(0)->isEnded(); }));
    EXPECT_FALSE(Manager()->isCompleted());
    ASSERT_TRUE(RunUntil([] { return Manager()->isCompleted(); }));
    // The level is already completed, so this late failure must change neither the popup nor the
    // reports.
    Manager()->FailLevel();
    Claim<CompleteLevelPopUp>();
    const Texts reports = LevelReports();
    // The first three reports are those of the start and are skipped.
    EXPECT_THAT(std::span(reports).subspan(3), ElementsAre("LevelCompleted", "Checkpoint Level1_Complete"));
    EXPECT_EQ(first->completedTimes(), 1);
    EXPECT_EQ(first->retriesCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "Saves/Level_09_01/LevelDefault.save"));
    EXPECT_EQ(Manager()->levelConfig()->id, "level2");

    Restart();
    UseTwoLevels();
    Boot();
    EXPECT_EQ(Manager()->levelConfig()->id, "level2");
    EXPECT_EQ(Manager()->levelIndex(), 2);
    // One completion has been paid. The figure is taken from the second level, so this holds as
    // long as both levels give the same reward.
    EXPECT_EQ(Resolve<HardCurrencyModel>()->amount(), Manager()->levelConfig()->completeReward);
}

TEST_F(LevelTest, ADeathReplaysTheLevelAndCountsTheRetry) {
    UseTwoLevels();
    Boot();
    // The retries add up over both rounds, as the scene loaded by the claim plays the same level
    // again.
    for (const int retries : {1, 2}) {
        StartLevel();
        The<PlayerView>()->healthModule()->Die();
        Claim<FailLevelPopUp>();
        const Texts reports = LevelReports();
        EXPECT_THAT(std::span(reports).last(2), ElementsAre("LevelFailed Failed", "Checkpoint Level1_Fail"));
        EXPECT_EQ(Manager()->levelConfig()->id, "level1");
        EXPECT_EQ(Manager()->levelConfig()->retriesCount(), retries);
    }
    EXPECT_EQ(Manager()->levelConfig()->completedTimes(), 0);
    EXPECT_EQ(Manager()->levelIndex(), 1);
    // This flag is true after mere failures, with no completion counted, so it must not be read as
    // proof of one.
    EXPECT_TRUE(Manager()->levelOnceCompleted());
}

TEST_F(LevelTest, NothingFailsALevelWhoseRoomsAreAllDone) {
    // The ending waits longer after the last room than after a death, so a death then would come first.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"death", [] { The<PlayerView>()->healthModule()->Die(); }},
        {"fail button", [] { Manager()->FailLevel(); }},
    };
    for (const auto& [what, end] : ends) {
        SCOPED_TRACE(what);
        // The save is wiped for each case. Otherwise the second would begin at level index 2 and
        // the last expectation would not hold.
        RestartAfresh();
        UseLevels({Level({Plain()})});
        Boot();
        StartLevel();
        ASSERT_TRUE(Walk(Axis::Forward, [] { return Room(0)->isEnded(); }));
        // The room is over but the level is not yet completed, and a failure in this gap must lose
        // to the pending completion.
        end();
        ASSERT_TRUE(RunUntil([] { return Manager()->isCompleted(); }));
        EXPECT_THAT(LevelReports(), testing::Contains("Checkpoint Level1_Complete"));
        EXPECT_EQ(Manager()->levelConfig()->retriesCount(), 0);
        Claim<CompleteLevelPopUp>();
        EXPECT_EQ(Manager()->levelIndex(), 2);
    }
}

TEST_F(LevelTest, TheListWrapsAndEveryEarlierCompletionToughensTheEnemies) {
    UseLevels({Level({Battle()})});
    Boot();
    std::vector<float> health;
    for (int round = 1; round <= 3; ++round) {
        // The list has one level, yet the index goes on to 2 and 3: it counts levels played, while
        // the config is found by wrapping round.
        EXPECT_EQ(Manager()->levelIndex(), round);
        StartLevel();
        // The enemies need this time to appear, or the list read below would still be empty.
        Seconds(1.5f);
        health.push_back(The<EnemySpawner>()->spawnedEnemy().at(0)->healthModule()->maxHealthAmount());
        Complete();
    }
    EXPECT_GT(health[1], health[0]);
    EXPECT_GT(health[2], health[1]);
}

TEST_F(LevelTest, DataThatWouldTrapThePlayerIsRefusedAtStart) {
    // Builds a level with one plain room whose template carries the given changes.
    const auto plainFrom = [](const std::string& changes) {
        return Level({"{roomTitle: Bad, roomTemplate: {template: templates/rooms/entrance, " + changes + "}}"});
    };
    const std::pair<Texts, std::string> cases[] = {
        {{}, "list of levels is empty"},
        {{Level({})}, "at least one room"},
        {{Level({Plain(), Plain()}, HallWithSlots("./First/Slot"))}, "at least two slots"},
        {{Level({"{type: BattleRoomConfig, roomTitle: Bad, roomTemplate: templates/rooms/battle, "
                 "battleConfig: {wavesData: []}}"})},
         "wavesData"},
        {{Level({Battle("",
                        "{template: templates/rooms/battle, children: [{name: SpawnPoints, "
                        "template: templates/rooms/start_zone, components: [BattleLocation]}]}")})},
         "EnemySpawnPoint"},
        {{Level({Battle("", "{template: templates/rooms/battle, remove: [Rewards]}")})}, "completion rewards"},
        {{plainFrom("remove: [End]")}, "nothing ends this room"},
        {{Level({"{roomTitle: Bad, roomTemplate: templates/rooms/battle}"})}, "needs a BattleRoomConfig"},
        {{Level({"{type: BattleRoomConfig, roomTitle: Bad, roomTemplate: templates/rooms/battle, battleConfig: "
                 "{wavesData: [{delayBetweenSpawns: 0, enemiesSpawnData: [{amount: 1, config: {extends: "
                 "configs/enemies/slime, enemyTemplate: {template: templates/enemies/slime, children: [{name: Death, "
                 "components: [EnemyOnDiedScReward: {coinPerSc: 0}]}]}}}]}]}}"})},
         "coinPerSc"},
    };
    for (const auto& [levels, message] : cases) {
        // Each case starts from a fresh game, so the faulty data of one cannot set off the error
        // expected of the next.
        Restart();
        UseLevels(levels);
        // The data is checked without booting a level. The message must contain the given words,
        // so an error about something else does not pass.
        EXPECT_THAT([] { Run::Get<Assets>().CheckAll(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace GameCore
