/*
 * Plays battles in an arena built from YAML waves and checks how waves, spawning, music, camera
 * and HUD follow the fight. Enter comes first, since it boots the game and fills in the battle,
 * spawner and hero that the helpers use. Listeners and modifiers are added between Enter and
 * Begin, because Begin already runs frames until the battle has started or ended.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/sound/SoundItem.h"
#include "game/battle/BattleDisplays.h"
#include "game/battle/BattleLocation.h"
#include "game/battle/BattleReactions.h"
#include "game/enemies/EnemyStates.h"
#include "game/rooms/RoomsManager.h"
#include "tests/game/battle/FightTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class BattleTest : public FightTest {
protected:
    /// Notes each wave's text as the HUD shows it, and the battle's start and end.
    void RecordEvents() {
        // The label is captured by value, as this local is gone when the listener runs. Its text
        // is read at dispatch, so an entry is right only if the HUD has written the new wave's
        // text by then.
        const Ref<Text> label = The<WaveDisplay>()->GetObject()->Find<Text>();
        battle->waveStarted.On(&listener, [=, this] { events.push_back(label->text); });
        battle->started.On(&listener, [this] { events.push_back("started"); });
        battle->completed.On(&listener, [this] { events.push_back("won"); });
        battle->failed.On(&listener, [this] { events.push_back("lost"); });
    }

    bool FightToTheEnd() {
        return RunUntil([this] { return battle->isEnded(); }, 120);
    }

    void KillAll() {
        // Loops over a copy, so a kill that changes the spawner's list cannot upset the iteration.
        for (const Ref<Enemy>& enemy : std::vector(spawner->spawnedEnemy())) Kill(enemy);
    }

    std::vector<std::string> events;
};

TEST_F(BattleTest, TheHeroShootsHisWayThroughTheWavesWithMusicCameraAndHudFollowing) {
    Enter(Wave({{"slime", 3}}, 0.3f) + Wave({{"imp", 1}, {"brute", 1}}, 0.3f));
    MakeHeroTough();
    RecordEvents();
    const Ref<CanvasGroup> waveLabel = The<WaveDisplay>()->GetObject()->Find<CanvasGroup>();
    const Ref<AudioSource> calmMusic = Resolve<BackgroundMusic>()->soundItem()->source();
    const Ref<AudioSource> battleMusic =
        The<BattleRoomMusicFx>()->GetObject()->FindDescendant("Music")->Find<AudioSource>();
    const auto showsBattle = [&] {
        // The calm music is negated so that the four flags agree: all true in battle, all false
        // outside it, when the calm music must be playing.
        return std::vector{waveLabel->alpha > 0.5f, battleMusic->IsPlaying(), !calmMusic->IsPlaying(),
                           Named("BattleCamera")->IsActiveSelf()};
    };
    EXPECT_THAT(showsBattle(), testing::Each(false));

    Begin();
    Seconds(1);
    EXPECT_THAT(showsBattle(), testing::Each(true));

    ASSERT_TRUE(FightToTheEnd());
    Seconds(1);
    EXPECT_THAT(events, ElementsAre("Wave 1/2", "started", "Wave 2/2", "won"));
    // 3 slimes, 1 imp and 1 brute make 5 kills.
    EXPECT_EQ(spawner->killed.dispatchCount(), 5);
    EXPECT_EQ(Resolve<RoomsManager>()->currentRoomIndex(), 1);
    EXPECT_THAT(showsBattle(), testing::Each(false));

    // Without a partly spent magazine here, the check for a full one after the restart would prove
    // nothing.
    ASSERT_LT(weapon()->currentBulletsCount(), weapon()->bulletsAmount().Value());
    battle->SetBattleData(battle->battleConfig(), battle->battleLocation());
    battle->StartBattle();
    EXPECT_EQ(weapon()->currentBulletsCount(), weapon()->bulletsAmount().Value());
}

TEST_F(BattleTest, TheHerosDeathLosesTheBattleEndsTheSpawningAndHaltsTheEnemies) {
    // A hundred brutes, 3 seconds apart, keep the first wave spawning long past the hero's death.
    Enter(Wave({{"brute", 100}}, 3) + Wave({{"slime", 1}}));
    HoldFire();
    RecordEvents();
    Begin();

    ASSERT_TRUE(FightToTheEnd());
    const int spawnedAtDeath = spawner->spawned.dispatchCount();
    // Longer than the 3 seconds between spawns, so a spawner still at work would add a brute and
    // change the count.
    Seconds(4);

    EXPECT_TRUE(heroHealth->isDead());
    EXPECT_THAT(events, ElementsAre("Wave 1/2", "started", "lost"));
    EXPECT_EQ(spawner->spawned.dispatchCount(), spawnedAtDeath);
    EXPECT_EQ(spawner->spawnStopped.dispatchCount(), 1);
    EXPECT_TRUE(IsIn<VictoryState>(spawner->spawnedEnemy().front()));
}

TEST_F(BattleTest, AWaveLastsUntilItsSpawningIsOverAndEmptyWavesArePassedAtOnce) {
    // The first wave has no entries and the third has an amount of 0, so the one wave announced is
    // the second, as "Wave 2/3".
    Enter(Wave({}) + Wave({{"slime", 2}, {"imp", 0}}, 2) + Wave({{"slime", 0}}));
    HoldFire();
    RecordEvents();
    Begin();
    KillAll();
    // The first slime is already dead and the second is due after 2 seconds. Killing it at 3
    // seconds must not win yet, since the wave's spawning is not over; 1.2 seconds later it is.
    Seconds(3);
    KillAll();
    EXPECT_THAT(events, ElementsAre("Wave 2/3", "started"));

    Seconds(1.2f);
    EXPECT_THAT(events, ElementsAre("Wave 2/3", "started", "won"));
    EXPECT_EQ(spawner->spawned.dispatchCount(), 2);
}

TEST_F(BattleTest, ABattleWithoutEnemiesEndsItsRoomAndLeavesNoBattleCameraBehind) {
    Enter(Wave({}) + Wave({}));
    Begin();

    // No wave holds this battle open, so Begin may return because the battle has ended, and the
    // next room is already current.
    EXPECT_EQ(Resolve<RoomsManager>()->currentRoomIndex(), 1);
    EXPECT_FALSE(Named("BattleCamera")->IsActiveSelf());
}

TEST_F(BattleTest, ExtraEnemiesAreRoundedUpAndAllAreSpreadOverTheActiveSpawnPoints) {
    Enter(Wave({{"slime", 3}, {"imp", 4}}));
    // With a quarter more, 3 slimes become 3.75, rounded up to 4, and 4 imps become 5. These 9
    // enemies give 3 to each of the three points left active.
    spawner->additionalEnemiesPercentage().AddModifier(&listener, FloatModifier(0.25f, NumericAction::Add));
    const auto points = The<BattleLocation>()->allSpawnPoints();
    ASSERT_GT(points.size(), 3u);
    for (std::size_t i = 3; i < points.size(); ++i) points[i]->GetObject()->SetActive(false);
    Begin();
    Seconds(0.5f);

    EXPECT_EQ(spawner->spawnedEnemy().size(), 9u);
    for (const auto& point : points) EXPECT_EQ(point->usageAmount(), IsShown(point) ? 3 : 0);
}

TEST_F(BattleTest, AnEnemyOutsideTheRoomIsBroughtBack) {
    const Ref<Enemy> enemy = Duel("brute");
    enemy->GetObject()->SetPosition({40, 0, 0});
    Seconds(1.1f);

    EXPECT_LT(Length(PlaceOf(enemy)), 10);
}

TEST_F(BattleTest, TheOpeningTextAndTheProgressSliderChangeOnlyAtTheStartAndTheEnd) {
    Enter(Wave({{"slime", 1}}) + Wave({{"slime", 1}}));
    // The panel starts with alpha 0, so the 1 found later shows that the battle's start revealed
    // it. It must exist before Begin to witness that start.
    const Ref<SceneObject> panel = Spawn(R"(
components: [CanvasGroup: {alpha: 0}, Text, BattleDisplay: {canvasGroup: ., waveDisplayText: .}]
children: [{name: Progress, components: [CanvasGroup, Slider, WavesProgressDisplay: {canvasGroup: ., progressSlider: .}]}])");
    Begin();
    KillAll();
    Seconds(0.6f);
    // The second wave is running by now, yet the text still names the first and the slider stays
    // at 0.
    ASSERT_EQ(battle->currentWaveIndex(), 1);
    EXPECT_EQ(panel->Find<Text>()->text, "Wave 1/2");
    EXPECT_EQ(panel->Find<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(panel->FindInChildren<Slider>()->Value(), 0);

    KillAll();
    Seconds(0.6f);
    EXPECT_EQ(panel->Find<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(panel->FindInChildren<Slider>()->Value(), 1);
}

TEST_F(BattleTest, OnceThePoolsAreWarmAWaveInstantiatesAndDestroysNothing) {
    const std::string crowd = Wave({{"slime", 6}, {"imp", 3}, {"cinderling", 2}, {"brute", 1}}, 0.1f);
    // Waves 0 to 3 warm the pools. Wave 4 is the one measured and asks for no more of an enemy
    // than a crowd does, such as 4 slimes against 6. The last crowd keeps the battle going, so
    // that reaching index 5 marks the end of wave 4.
    Enter(crowd + crowd + crowd + crowd + Wave({{"slime", 4}, {"imp", 2}, {"cinderling", 1}, {"brute", 1}}, 0.4f) +
          crowd);
    MakeHeroTough();
    Begin();
    ASSERT_TRUE(RunUntil([this] { return battle->currentWaveIndex() == 4; }, 400));

    const std::vector<Ref<Component>> warm = All<Component>();
    ASSERT_TRUE(RunUntil([this] { return battle->currentWaveIndex() == 5; }, 100));

    // A reference turns false once its component is destroyed, so this finds losses; the loop
    // after it finds components that were not there before.
    EXPECT_TRUE(std::ranges::all_of(warm, [](const auto& component) { return static_cast<bool>(component); }));
    for (const Ref<Component>& component : All<Component>())
        EXPECT_TRUE(std::ranges::count(warm, component)) << component->GetObject()->Path();
}

}  // namespace
}  // namespace Testing
