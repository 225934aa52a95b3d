/*
 * Fights staged in a boss room check how the boss's roar gates everything else: while it lasts the
 * hero is blocked and the weapon silent, and extras, hearts and the health bar follow their own
 * timers. Most tests enter through MeetBoss, which returns mid-roar, and then advance simulated
 * time past the delays set in Room. Spawned enemies and hearts are reused after they vanish, so
 * several tests follow one object through two lives.
 */
#include "engine/render/VirtualCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/boss/AdditionalEnemiesSpawner.h"
#include "game/boss/BossAngryAnim.h"
#include "game/boss/BossHealthBar.h"
#include "game/boss/HealBonusView.h"
#include "game/boss/HealBonusesSpawner.h"
#include "game/character/WalkerMovement.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyAttackModule.h"
#include "tests/game/battle/FightTest.h"

namespace Testing {
namespace {

class BossRoomTest : public FightTest {
protected:
    /// The shipped room, at a pace of the tests' own.
    static constexpr auto Room = R"({template: templates/rooms/boss, children: [{name: BossFight, components: [
        AdditionalEnemiesSpawner: {defaultEnemy: configs/enemies/slime, firstDelay: 4, interval: 1, maxAliveEnemies: 2},
        HealBonusesSpawner: {firstDelay: 5, interval: 100, delayDisappear: 3, healAmount: 20, pool: {size: 1}},
        BossRoomDifficultyIncrease: {difficultEnemyConfig: configs/enemies/imp,
                                     spawnHealBonusIntervalModifier: {value: 0.5, action: Multiply}}]}]})";

    /// Leaves the boss in the middle of its first roar.
    void MeetBoss() {
        // Times waited after this call include what is left of the roar, so they are longer than
        // the delays in Room alone.
        boss = Duel("slime_king", Room);
        MakeHeroTough();
    }

    // The roar is read from its effect on the hero, so whatever else blocks the hero's movement
    // would also count as a roar.
    bool IsRoaring() const { return hero->movement()->blocker.isBlocked(); }
    void AwaitQuiet() {
        // A timeout here is fatal only to this helper; the calling test runs on.
        ASSERT_TRUE(RunUntil([this] { return !IsRoaring(); }, 5));
    }

    // This is the spawner's live list, so a test that needs the extras after they die has to copy
    // it first.
    static const std::vector<Ref<Enemy>>& Extras() { return The<SimpleEnemiesSpawner>()->spawnedEnemy(); }
    // Both conditions matter, since the panel can be active while faded out to zero alpha.
    static bool ShowsBar() {
        const Ref<CanvasGroup> panel = The<BossHealthBar>()->GetObject()->FindInChildren<CanvasGroup>();
        return IsShown(panel) && panel->alpha > 0;
    }

    Ref<HealBonusView> AwaitHeart() {
        EXPECT_TRUE(RunUntil([] { return !All<HealBonusView>(Inactive::Skipped).empty(); }));
        return All<HealBonusView>(Inactive::Skipped).at(0);
    }

    Ref<Enemy> boss;
};

TEST_F(BossRoomTest, TheRoarHoldsEveryoneThenTheBarShowsAndTheWeaponSpeaksAgain) {
    // Entering step by step instead of through MeetBoss lets the test take hold of the boss and
    // its camera before the roar.
    Enter(Wave({{"slime_king", 1}}), Room);
    hero->GetObject()->SetPosition({0, 0, 1});
    Begin();
    boss = spawner->spawnedEnemy().at(0);
    const Ref<VirtualCamera> camera = PartOf<VirtualCamera>(boss);
    AwaitArrival(boss);
    const Vec3 place = PlaceOf(boss);
    Seconds(1);
    EXPECT_TRUE(IsRoaring());
    EXPECT_TRUE(IsShown(camera));
    EXPECT_FALSE(ShowsBar());
    EXPECT_EQ(PlaceOf(boss), place);
    EXPECT_EQ(weapon()->shot.dispatchCount(), 0);

    AwaitQuiet();
    Seconds(1);
    EXPECT_FALSE(IsShown(camera));
    // The hidden camera must still be found on the boss, so it was switched off and not removed or
    // replaced.
    EXPECT_EQ(PartOf<VirtualCamera>(boss), camera);
    EXPECT_TRUE(ShowsBar());
    EXPECT_EQ(The<BossHealthBar>()->GetObject()->FindInChildren<Text>()->text, "Gloop the Great");
    EXPECT_LT(boss->healthModule()->amount(), boss->config()->maxHealth);
}

TEST_F(BossRoomTest, AtHalfHealthTheBossRoarsOnceMoreAndHarderExtrasReplaceTheOthers) {
    MeetBoss();
    // Eight seconds leave room for the first delay of 4 and the interval of 1 that brings the
    // second extra; maxAliveEnemies then holds the count at 2.
    Seconds(8);
    const std::vector<Ref<Enemy>> firstExtras = Extras();
    ASSERT_EQ(firstExtras.size(), 2u);
    // A roar that cuts into an attack must not leave the boss stuck in it.
    ASSERT_TRUE(RunUntil([this] { return PartOf<EnemyAttack>(boss)->isAttacking(); }));

    // The two blows add up to exactly half the maximum. The first stops one point short and must
    // not set off the roar; the second reaches the threshold.
    boss->healthModule()->Damage(boss->config()->maxHealth / 2 - 1);
    EXPECT_FALSE(IsRoaring());
    boss->healthModule()->Damage(1);
    EXPECT_TRUE(IsRoaring());
    for (const Ref<Enemy>& extra : firstExtras) EXPECT_TRUE(extra->isDead());
    // The interval of 100 is multiplied by the room's modifier of 0.5.
    EXPECT_EQ(The<HealBonusesSpawner>()->spawnInterval().Value(), 50);
    AwaitQuiet();
    EXPECT_THAT(Extras(), testing::IsEmpty());

    const int blows = boss->attackModule()->attacked.dispatchCount();
    // Healing 10 and losing 20 takes the boss back above half and down through it again, which
    // must not bring a further roar.
    boss->healthModule()->Heal(10);
    boss->healthModule()->Damage(20);
    EXPECT_FALSE(IsRoaring());
    Seconds(4);
    EXPECT_EQ(Extras().at(0)->config()->id, "imp");
    EXPECT_GT(boss->attackModule()->attacked.dispatchCount(), blows);
}

TEST_F(BossRoomTest, TheBossesDeathEndsTheFightWithoutARoarAndTakesTheExtrasAlong) {
    MeetBoss();
    Seconds(7);
    ASSERT_FALSE(Extras().empty());

    Kill(boss);
    EXPECT_TRUE(battle->isEnded());
    EXPECT_THAT(Extras(), testing::IsEmpty());
    // The camera is looked up on the dead boss, whose object outlives the fight and is spawned
    // again below.
    EXPECT_EQ(PartOf<VirtualCamera>(boss)->IsActiveAndEnabled(), false);
    Seconds(4);
    EXPECT_THAT(All<Enemy>(Inactive::Skipped), testing::IsEmpty());
    EXPECT_FALSE(ShowsBar());

    // The spawner must hand back the same object. Its signal count carries over both lives, so 2
    // means one opening roar in each and none at the death.
    ASSERT_EQ(spawner->Spawn(boss->config()), boss);
    EXPECT_TRUE(RunUntil(&ShowsBar, 5));
    EXPECT_EQ(PartOf<BossAngryAnim>(boss)->onEnd.dispatchCount(), 2);
}

TEST_F(BossRoomTest, AnExtraKilledWhileHiddenNeverAppearsAndIsFitForItsNextLife) {
    MeetBoss();
    boss->Hold(&listener);
    ASSERT_TRUE(RunUntil([] { return !Extras().empty(); }));
    const Ref<Enemy> extra = Extras().front();
    const Ref<AdditionalEnemiesSpawner> caller = The<AdditionalEnemiesSpawner>();
    ASSERT_FALSE(IsShown(extra));

    // Spawning is blocked before the kill, otherwise a fresh extra could take the place of the
    // dead one and be shown within the 4 seconds.
    caller->BlockSpawning(&listener);
    caller->KillAllEnemies();
    EXPECT_FALSE(RunUntil([&] { return IsShown(extra); }, 4));

    // Lifting the block around a single call lets in exactly one extra, and it must be the object
    // killed while hidden.
    caller->UnblockSpawning(&listener);
    caller->Spawn();
    caller->BlockSpawning(&listener);
    ASSERT_THAT(Extras(), testing::ElementsAre(extra));
    // The boss is held, so the hero's loss of health shows that the reused extra can attack again.
    EXPECT_TRUE(RunUntil([this] { return heroHealth->amount() < heroHealth->maxHealthAmount(); }));
    Kill(extra);
    EXPECT_THAT(Extras(), testing::IsEmpty());
}

TEST_F(BossRoomTest, AHeartHealsOnceAndItsNextAppearanceLastsItsFullTime) {
    MeetBoss();
    boss->Hold(&listener);
    The<AdditionalEnemiesSpawner>()->BlockSpawning(&listener);
    // A low, known amount leaves room for the whole heal: 10 + 20 = 30. A second heal from the
    // same heart would give 50.
    heroHealth->SetAmount(10);
    hero->GetObject()->SetPosition({0, 0, 3});
    const Ref<HealBonusView> heart = AwaitHeart();
    EXPECT_LT(PlaceOf(heart).z, -3);

    Seconds(0.5f);
    hero->GetObject()->SetPosition(PlaceOf(heart));
    Seconds(1);
    EXPECT_EQ(heroHealth->amount(), 30);
    ASSERT_FALSE(IsShown(heart));

    // The pool holds one heart, so this shows the same one again. Its first appearance began about
    // 1.5 seconds ago; if that 3-second timer were still running, the heart would vanish halfway
    // through the 2.9 seconds checked next.
    The<HealBonusesSpawner>()->Spawn();
    Seconds(2.9f);
    EXPECT_TRUE(IsShown(heart));
    Seconds(0.6f);
    EXPECT_FALSE(IsShown(heart));
}

TEST_F(BossRoomTest, TheHerosDeathStopsTheExtras) {
    MeetBoss();
    Seconds(7);
    ASSERT_FALSE(Extras().empty());

    heroHealth->Damage(heroHealth->amount());

    // The condition must not hold at any moment of the 3 seconds, so the present extras have to go
    // and none may follow, although the interval is only 1 second.
    EXPECT_FALSE(RunUntil([] { return !Extras().empty(); }, 3));
}

class ShippedBossTest : public FightTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedBossTest, testing::Values("slime_king", "warden"),
                         [](const auto& kind) { return kind.param; });

// The hero is made tough so that the fight can last until the boss falls. The two ended roars are
// the opening one and the one at half health.
TEST_P(ShippedBossTest, CanBeShotDownInItsOwnRoom) {
    Enter(Wave({{GetParam(), 1}}), "templates/rooms/boss_" + GetParam());
    MakeHeroTough();
    Begin();
    const Ref<Enemy> boss = spawner->spawnedEnemy().at(0);

    ASSERT_TRUE(RunUntil([this] { return battle->isEnded(); }, 600));

    EXPECT_TRUE(boss->isDead());
    EXPECT_EQ(PartOf<BossAngryAnim>(boss)->onEnd.dispatchCount(), 2);
}

}  // namespace
}  // namespace Testing
