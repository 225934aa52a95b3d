/*
 * Plays the game with a hero and enemies, and checks when his weapon fires, whom it picks and what
 * a hit costs. The fixture tells shots from the dispatch count of the weapon's own signal, and the
 * tests let game time run until that count moves or a limit passes. Settings are changed before
 * the first target is placed wherever they decide the first shot. Times are read at frame ends, so
 * comparisons between them allow a few steps of error.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Disc.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/animation/AnimatorLinker.h"
#include "framework/pools/ParticlePool.h"
#include "game/weapons/BulletsDisplay.h"
#include "game/weapons/WeaponRechargeView.h"
#include "game/weapons/WeaponTargetZone.h"
#include "tests/game/character/HeroTest.h"

namespace GameCore {
namespace {

// Shots() asks for the weapon in hand at each call, so a comparison of two counts holds only while
// no Equip comes between them.
class Shooting : public HeroTest {
protected:
    int Shots() const { return weapon().shot.dispatchCount(); }

    // The count at the call is the baseline, so shots fired earlier do not make this true.
    bool ShootsWithin(float seconds) {
        const int before = Shots();
        return RunUntil([&] { return Shots() > before; }, seconds);
    }

    // Exact to about a frame. With no shot in ten seconds the test is marked failed but goes on,
    // and the time returned is then just the end of the wait.
    double TimeOfNextShot() {
        EXPECT_TRUE(ShootsWithin(10));
        return Time::Now();
    }

    // The key is let go again and half a second passes, so a test goes on from here with no key
    // held.
    void StartLevel() {
        SetKey(Key::Up, true);
        Frames(2);
        SetKey(Key::Up, false);
        Seconds(0.5f);
    }

    static std::string Magazine() { return The<BulletsDisplay>()->GetObject()->FindInChildren<Text>()->text; }
};

TEST_F(Shooting, AMagazineLeavesAtTheIntervalAndIsRefilledAfterTheRecharge) {
    StartLevel();
    Set(weapon().bulletsAmount(), 3);
    Set(weapon().rechargeTimeModifier(), 2.0f);
    // Has to follow the new size: the counts below start from a full magazine of 3.
    weapon().ResetBulletsAmount(true);
    const Ref<SceneObject> bar = The<WeaponRechargeView>()->GetObject()->FindInChildren<Image>()->GetObject();
    Target(0, 3);

    ASSERT_TRUE(RunUntil([&] { return weapon().preShot.dispatchCount() == 1; }));
    const double start = Time::Now();
    const double first = TimeOfNextShot();
    // The time from preShot to the shot itself. It is measured here because it comes again before
    // each later shot, on top of the interval or the recharge.
    const double delay = first - start;
    EXPECT_EQ(Magazine(), "2/3");
    const Ref<SceneObject> smoke = weapon().GetObject()->FindDescendant("Smoke");
    // Inactive particles are skipped, so this counts only what the one shot let out.
    EXPECT_EQ(smoke->FindAllInChildren<ParticleItem>(Inactive::Skipped).size(), 1u);
    EXPECT_FALSE(bar->IsActiveSelf());
    const double second = TimeOfNextShot();
    // Each of the times is rounded to a frame, hence a tolerance of three steps.
    EXPECT_NEAR(second - first, weapon().config()->shootingInterval + delay, 3 * Time::Step);
    const double last = TimeOfNextShot();
    EXPECT_EQ(Magazine(), "0/3");
    EXPECT_TRUE(bar->IsActiveSelf());

    // The recharge of 2 seconds starts with the shot that empties the magazine, and the delay
    // follows it. The shot awaited here is already the first of the new magazine, so the display
    // reads 2/3 again and not 3/3.
    EXPECT_NEAR(TimeOfNextShot() - last, 2 + delay, 3 * Time::Step);
    EXPECT_EQ(Magazine(), "2/3");
    EXPECT_EQ(weapon().onRecharge.dispatchCount(), 1);
}

TEST_F(Shooting, TheRateOfFireIsTheSameAtALowFrameRate) {
    Equip("repeater");
    // A recharge inside one of the two windows would cost it shots, and the counts could not be
    // compared.
    Set(weapon().bulletsAmount(), 500);
    weapon().ResetBulletsAmount(true);
    Target(0, 3);
    // The frame length stays set after the call, so each call has to give its own.
    const auto shotsInThreeSeconds = [this](float frame) {
        frameSeconds = frame;
        const int before = Shots();
        Seconds(3);
        return Shots() - before;
    };
    const int smooth = shotsInThreeSeconds(1.0f / 120);
    // Three seconds are 360 frames at the smooth rate but only 69 here. If the time left over at
    // each shot were dropped, the loss would add up to more than the two shots allowed.
    EXPECT_NEAR(shotsInThreeSeconds(1.0f / 23), smooth, 2);
}

TEST_F(Shooting, ADoubleShotIsFreeAndACritAddsItsShare) {
    Set(weapon().doubleShotChance(), 2.0f);
    Set(weapon().critRate(), 1.0f);
    Set(weapon().critDamage(), 0.5f);
    Set(weapon().damage(), 10.0f);
    const Ref<Enemy> enemy = Target(0, 3);
    ASSERT_TRUE(RunUntil([&] { return weapon().afterShot.dispatchCount() == 1; }));
    // Stops the fire after one shot, and the second that follows gives its bullets time to land.
    weapon().BlockShooting(&listener);
    Seconds(1);
    EXPECT_EQ(weapon().currentBulletsCount(), weapon().bulletsAmount().Value() - 1);
    // A critical hit does 10 * (1 + 0.5) = 15, and the shot and its free double make 30, while the
    // magazine has lost one bullet.
    EXPECT_EQ(enemy->healthModule()->amount(), TargetHealth - 30);

    Set(weapon().critRate(), 0.0f);
    weapon().UnblockShooting(&listener);
    ASSERT_TRUE(RunUntil([&] { return HitsOn(enemy) == 3; }));
    // Read as soon as the third hit lands, before a fourth can add to it: 30 from before and a
    // plain 10.
    EXPECT_EQ(enemy->healthModule()->amount(), TargetHealth - 40);
}

TEST_F(Shooting, ATargetIsKeptForTwoSecondsUnlessItDies) {
    const Ref<Enemy> first = Target(0, 4);
    ASSERT_TRUE(ShootsWithin(1));
    const Ref<Enemy> nearer = Target(2, 0);
    // The first target was chosen before the nearer enemy came, so its two seconds are already
    // running. They still hold after 1.5 and are over 2.1 after the arrival.
    Seconds(1.5f);
    EXPECT_EQ(weapon().GetShootTarget(), first->shootPoint());
    EXPECT_EQ(HitsOn(nearer), 0);
    Seconds(0.6f);
    EXPECT_EQ(weapon().GetShootTarget(), nearer->shootPoint());

    // No frame runs between the damage and the check, so the death itself must free the choice.
    nearer->healthModule()->Damage(TargetHealth);
    EXPECT_EQ(weapon().GetShootTarget(), first->shootPoint());
}

TEST_F(Shooting, OnlyEnemiesInRangeThatHaveAppearedAreShotAt) {
    const float range = weapon().range().Value();
    const Ref<Enemy> spawning = Target(0, 3);
    spawning->BlockBecomeTarget(&listener);
    const Ref<Enemy> distant = Target(range + 2, 0);
    // One enemy is near but blocked and the other is 2 beyond the range, so neither may draw fire.
    EXPECT_FALSE(ShootsWithin(1));

    // With a range of 6, say, the enemy stands at 8, and the raise makes the range 8. The disc
    // that shows the range must grow with it.
    Raise(weapon().range(), 2.0f);
    EXPECT_EQ(The<WeaponTargetZone>()->GetObject()->Find<Disc>()->radius, range + 2);
    EXPECT_TRUE(RunUntil([&] { return HitsOn(distant) > 0; }, 2));
    spawning->UnblockBecomeTarget(&listener);
    EXPECT_EQ(weapon().GetAvailableShootTargets().size(), 2u);

    // One that went back to its pool and came out elsewhere never reported leaving.
    distant->GetObject()->SetActive(false);
    distant->GetObject()->SetPosition(Home + Vec3(50, 0, 0));
    distant->GetObject()->SetActive(true);
    EXPECT_THAT(weapon().GetAvailableShootTargets(), testing::ElementsAre(spawning));
}

TEST_F(Shooting, NoWeaponReachesThroughCoverThatHeLeansOnOrIsSilencedByIt) {
    Cover(0.8f);
    // The key stays down for the whole test, so he keeps pressing against the cover.
    SetKey(Key::Up, true);
    Seconds(0.5f);
    const Ref<Enemy> enemy = Target(0, 3);
    for (const auto& config : Run::Get<Assets>().Load<WeaponsGroupConfig>("configs/weapons/all")->items) {
        // Names the weapon in a failure, as the same checks run for each one in the group.
        SCOPED_TRACE(config->id);
        enemy->GetObject()->SetPosition(Home + Vec3(0, 0, 3));
        Equip(config->id);
        EXPECT_FALSE(ShootsWithin(1));

        // Facing either way along the cover, one shoulder or the other is against it.
        for (const float side : {-3.0f, 3.0f}) {
            enemy->GetObject()->SetPosition(Home + Vec3(side, 0, 0));
            EXPECT_TRUE(ShootsWithin(3));
            const int pauses = weapon().shootingEnded.dispatchCount();
            const int hits = HitsOn(enemy);
            Seconds(4);
            // Over four seconds the weapon must neither end its fire nor stop hitting. A muzzle
            // caught in the cover would show up in one of the two.
            EXPECT_EQ(weapon().shootingEnded.dispatchCount(), pauses);
            EXPECT_GT(HitsOn(enemy), hits);
        }
    }
}

TEST_F(Shooting, FireResumesWhenTheLastBlockIsLiftedButNeverAfterHisDeath) {
    // Serves only as the identity of a second blocker, since a block is lifted by the one who set
    // it.
    Object roar;
    weapon().BlockShooting(&roar);
    weapon().BlockShooting(&listener);
    Target(0, 3);
    weapon().UnblockShooting(&roar);
    EXPECT_FALSE(ShootsWithin(1));
    weapon().UnblockShooting(&listener);
    EXPECT_TRUE(ShootsWithin(1));

    // This block is set while he lives and lifted after his death, with a new enemy close by, so
    // that only his death can keep the weapon silent.
    weapon().BlockShooting(&roar);
    hero->healthModule()->Damage(TargetHealth);
    weapon().UnblockShooting(&roar);
    Target(3, 0);
    EXPECT_FALSE(ShootsWithin(2));
}

TEST_F(Shooting, ANewWeaponTakesTheEnemiesInRangeAndAnOldOneComesBackAsItWas) {
    Target(0, 3);
    ASSERT_TRUE(ShootsWithin(1));
    // The reference is used again after two changes of weapon, so the old one has to stay alive
    // while another is in hand.
    Weapon& old = weapon();
    const int bulletsLeft = old.currentBulletsCount();
    Equip("cannon");
    EXPECT_TRUE(ShootsWithin(0.5f));
    Seconds(1);

    Equip(old.config()->id);
    EXPECT_EQ(&weapon(), &old);
    // Checked before any frame runs, since the weapon would soon fire and change the count.
    EXPECT_EQ(old.currentBulletsCount(), bulletsLeft);
    EXPECT_TRUE(ShootsWithin(0.5f));
}

TEST_F(Shooting, HeFacesHisTargetWhileBackingAwayAndThenTurnsWithoutASnap) {
    // He walks away from the enemy for the whole test, which must not fall out of range meanwhile.
    Set(weapon().range(), 30.0f);
    const Ref<Enemy> enemy = Target(3, 0);
    SetKey(Key::Left, true);
    Seconds(0.5f);
    const SceneObject& model = *hero->rotateModel();
    EXPECT_GT(model.Forward().x, 0.99f);
    // He moves towards -x while facing +x, so in his own frame he goes backwards.
    EXPECT_LT(hero->animatorLinker()->animator()->Parameter("Forward"), -0.99f);

    enemy->GetObject()->SetActive(false);
    // Stops at the first frame in which the turn shows. At that point he may have turned by 45
    // degrees at most (a cosine of 0.7), while a snap would give -1 at once.
    ASSERT_TRUE(RunUntil([&] { return model.Forward().x < 0.99f; }, 1));
    EXPECT_GT(model.Forward().x, 0.7f);
    Seconds(1);
    EXPECT_LT(model.Forward().x, -0.99f);
}

}  // namespace
}  // namespace GameCore
