/*
 * Sets the hero against single enemies or a crowd and follows them from wind-up to blow, death and
 * return from the pool. Most tests begin with Duel and then wait for an attack to start, since the
 * wind-up is the moment from which timing, blocking and dodging are measured. Hits, kills and
 * blocks go straight to the enemy's modules. Where an enemy dies and the fight must go on, a
 * second one is kept alive beside it.
 */
#include "engine/render/Disc.h"
#include "framework/effects/MaterialBlinker.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/enemies/AIMovementModule.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyAttackModule.h"
#include "game/enemies/EnemyFireEffect.h"
#include "game/enemies/EnemyStates.h"
#include "game/enemies/SpecialEffectsModule.h"
#include "game/weapons/BulletBase.h"
#include "tests/game/battle/FightTest.h"

namespace Testing {
namespace {

class EnemyTest : public FightTest {
protected:
    /// Runs until the enemy begins a new attack, and gives that attack.
    Ref<EnemyAttack> AwaitWindUp(Ref<Enemy> enemy) {
        Ref<EnemyAttack> begun;
        // The handlers write to begun by reference, so they are tied to a watcher that is
        // destroyed before it.
        Object watcher;
        for (const Ref<EnemyAttack>& attack : enemy->GetObject()->FindAllInChildren<EnemyAttack>())
            attack->onAttackPreLoad.On(&watcher, [&begun, attack] { begun = attack; });
        // ASSERT cannot be used in a function that returns a value. On a timeout the test is
        // marked as failed, and the caller gets an empty reference.
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(begun); }));
        return begun;
    }

    static bool ShowsTelegraph(Ref<EnemyAttack> attack) {
        // Inactive discs are skipped, so a telegraph that is merely hidden does not count as
        // shown.
        return !attack->GetObject()->FindAllInChildren<Disc>(Inactive::Skipped).empty();
    }

    /// Keeps the battle from ending with the next death.
    void AddBystander() { spawner->Spawn(ConfigOf("brute"))->Hold(&listener); }
};

// The parameter is the id of an enemy config, which also becomes the name of the test case.
class EveryEnemyTest : public EnemyTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Shipped, EveryEnemyTest,
                         testing::Values("slime", "imp", "cinderling", "brute", "knight", "slime_king", "warden"),
                         [](const auto& kind) { return kind.param; });

TEST_P(EveryEnemyTest, StrikesAStandingHeroJustAsItsTelegraphFillsAndMissesOneWhoRuns) {
    // Enough to see both attacks of those that have two.
    constexpr int Blows = 6;
    const Ref<Enemy> enemy = Duel(GetParam());
    // The count keeps growing over the whole test, so blow number i has landed once it exceeds i.
    // The second loop therefore carries on from Blows instead of starting at zero.
    const TheSignal<>& blow = enemy->attackModule()->attacked;
    MakeHeroTough();

    for (int i = 0; i < Blows; ++i) {
        const Ref<EnemyAttack> attack = AwaitWindUp(enemy);
        const double start = Time::Now();
        const float health = heroHealth->amount();
        EXPECT_TRUE(ShowsTelegraph(attack));
        ASSERT_TRUE(RunUntil([&] { return blow.dispatchCount() > i; }));
        // The telegraph promises the moment of the blow: it must land within 0.05 seconds of the
        // attack's own wind-up time.
        EXPECT_NEAR(Time::Now() - start, attack->timePreload(), 0.05);
        EXPECT_EQ(health - heroHealth->amount(), enemy->config()->damage);
    }

    constexpr float ReactionSeconds = 0.25f;
    for (int i = Blows; i < 2 * Blows; ++i) {
        // Every round starts 6 units apart again, so earlier running gives the hero no head start.
        hero->GetObject()->SetPosition({0, 0, 0});
        enemy->GetObject()->SetPosition({0, 0, 6});
        AwaitWindUp(enemy);
        const float health = heroHealth->amount();
        // The hero stands still for a quarter of a second, as a player would before reacting, and
        // must still get clear.
        Seconds(ReactionSeconds);
        Run::Get<Input>().SetKey(Key::Down, true);
        // The attack is carried out all the same. What has to be missing is the damage, and the
        // wait below gives a late hit time to show.
        ASSERT_TRUE(RunUntil([&] { return blow.dispatchCount() > i; }));
        Run::Get<Input>().SetKey(Key::Down, false);
        Seconds(0.2f);
        EXPECT_EQ(heroHealth->amount(), health);
    }
}

TEST_P(EveryEnemyTest, AHitFlashesItAndTheFlashFadesAwayOverSeveralFrames) {
    const Ref<Enemy> enemy = Duel(GetParam());
    const Ref<MaterialBlinker> blinker = enemy->GetObject()->FindDescendant("Hurt")->Find<MaterialBlinker>();
    const std::vector<Ref<MeshRenderer>>& renderers = blinker->GetAttackedRenderers();
    ASSERT_FALSE(renderers.empty());
    const auto flash = [&] { return renderers.front()->Materials().back()->color.a; };

    enemy->healthModule()->Damage(1);
    std::vector<float> alphas;
    // The flash is sampled after every frame, because its course matters here and not just its
    // end.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        alphas.push_back(flash());
    }
    const auto peak = std::ranges::max_element(alphas);
    EXPECT_GT(*peak, 0.3f);
    // Between the brightest frame and the dark one, the flash passes through shades of its own.
    const auto dark = std::find(peak, alphas.end(), 0.0f);
    ASSERT_NE(dark, alphas.end());
    // Alphas of 0.8, 0.5, 0.2 and 0 would count two shades between peak and dark. A flash that is
    // simply switched off would count none.
    EXPECT_GE(std::count_if(peak, dark, [&](float alpha) { return alpha > 0 && alpha < *peak; }), 2);
    for (const Ref<MeshRenderer>& renderer : renderers) EXPECT_EQ(renderer->Materials().back()->color.a, 0);
}

TEST_F(EnemyTest, ACrowdWalksRoundCratesAndDoesNotPileUp) {
    Enter(Wave({{"slime", 8}}));
    // The hero must not thin out the crowd, and he must survive it for the full 12 seconds.
    HoldFire();
    MakeHeroTough();
    for (const float x : {-1.3f, 0.0f, 1.3f})
        Spawn(fmt::format("{{template: templates/props/crate, position: [{}, 0, 4]}}", x));
    Begin();
    Seconds(12);

    for (const Ref<Enemy>& enemy : spawner->spawnedEnemy()) {
        EXPECT_LT(Distance(PlaceOf(enemy), PlaceOf(hero)), 3.2f);
        for (const Ref<Enemy>& other : spawner->spawnedEnemy()) {
            if (other == enemy) continue;
            // Two slimes that just touch are two radii apart. Some overlap is allowed, but their
            // centres must stay more than one radius from each other.
            EXPECT_GT(Distance(PlaceOf(enemy), PlaceOf(other)), enemy->movementModule()->agent()->radius);
        }
    }
}

TEST_F(EnemyTest, GoesFromOneAttackStraightIntoTheNextWithoutChasing) {
    const Ref<Enemy> enemy = Duel("slime");
    AwaitWindUp(enemy);
    // The second call subscribes afresh, so it returns at the start of a later attack. By then the
    // enemy has gone from one attack to the next.
    AwaitWindUp(enemy);
    ASSERT_FALSE(IsIn<EnemyFollowPlayerState>(enemy));

    // Let go in mid-attack, it walks only if the follow state has left it a target.
    enemy->movementModule()->ContinueMovement(PartOf<EnemyAttack>(enemy).Get());
    Seconds(0.2f);

    EXPECT_TRUE(enemy->movementModule()->agent()->IsStopped());
}

TEST_F(EnemyTest, StandsUntilTheLastSenderLetsGoAndIsSlowedForAMomentByAHit) {
    const Ref<Enemy> enemy = Duel("slime");
    const Ref<AIMovementModule> movement = enemy->movementModule();
    movement->StopMovement(&listener);
    movement->StopMovement(hero.Get());
    // The hero's release is not enough while the listener still holds the enemy, so it must stay
    // where it is.
    movement->ContinueMovement(hero.Get());
    const Vec3 place = PlaceOf(enemy);
    Seconds(0.5f);
    EXPECT_LT(Distance(PlaceOf(enemy), place), 0.01f);

    movement->ContinueMovement(&listener);
    enemy->healthModule()->Damage(1);
    // A hit halves the speed at once, and half a second later the configured speed must be back.
    EXPECT_EQ(movement->agent()->speed, enemy->config()->moveSpeed / 2);
    Seconds(0.5f);
    EXPECT_EQ(movement->agent()->speed, enemy->config()->moveSpeed);
    // The distance is counted from the place where it was held, and the slowed stretch is part of
    // it.
    EXPECT_GT(Distance(PlaceOf(enemy), place), 0.3f);
}

TEST_F(EnemyTest, ABlockOrADeathInTheWindUpTakesTheTelegraphAndTheBlowAway) {
    const Ref<Enemy> enemy = Duel("brute");
    const Ref<EnemyAttack> attack = AwaitWindUp(enemy);
    // The block comes in the middle of the wind-up, so it has to cancel an attack that is already
    // running as well as prevent new ones.
    enemy->attackModule()->Block(&listener);
    EXPECT_FALSE(ShowsTelegraph(attack));
    Seconds(3);
    EXPECT_FALSE(attack->isAttacking());

    enemy->attackModule()->Unblock(&listener);
    // The enemy still has the hero in reach, so letting go starts a new wind-up immediately. That
    // gives the death below something to interrupt.
    EXPECT_TRUE(ShowsTelegraph(attack));
    Seconds(0.2f);
    Kill(enemy);
    EXPECT_FALSE(ShowsTelegraph(attack));
    // A whole wind-up time passes after the death, so a blow that was still pending would have
    // landed. Full health then covers the blocked attack as well.
    Seconds(attack->timePreload());
    EXPECT_EQ(heroHealth->amount(), heroHealth->maxHealthAmount());
}

TEST_F(EnemyTest, PaysItsRewardsOnceAndComesBackFromThePoolAsGoodAsNew) {
    const Ref<Enemy> enemy = Duel("knight");
    AddBystander();
    // Not a multiple of the number of coins.
    enemy->scReward().SetStartValue(103);
    const float coins = Resolve<SoftCurrencyModel>()->amount();
    // It dies in mid-attack, so the object goes back to the pool from the least tidy state.
    AwaitWindUp(enemy);
    Kill(enemy);
    // A hit on the dead enemy must not pay a second time: the coins must come to 103 exactly, and
    // the experience to a single reward.
    enemy->healthModule()->Damage(1);
    EXPECT_FALSE(enemy->movementModule()->agent()->isSolid);
    Seconds(6);
    EXPECT_FALSE(IsShown(enemy));
    EXPECT_EQ(Resolve<SoftCurrencyModel>()->amount() - coins, 103);
    EXPECT_EQ(Resolve<XpCurrencyModel>()->amount(), enemy->config()->xpReward);

    // The pool must hand out the very same object, or the checks below would look at one that has
    // never been used.
    ASSERT_EQ(spawner->Spawn(enemy->config()), enemy);
    AwaitArrival(enemy);
    EXPECT_EQ(enemy->healthModule()->amount(), enemy->config()->maxHealth);
    EXPECT_TRUE(enemy->movementModule()->agent()->isSolid);
    EXPECT_EQ(enemy->GetObject()->LocalScale(), Vec3(1));
    EXPECT_EQ(enemy->visible()->LocalPosition(), Vec3(0));
    EXPECT_TRUE(enemy->GetObject()->FindDescendant("Eyes")->IsActiveInHierarchy());
    // A returned enemy must also fight, which shows that the attack broken off by its death no
    // longer holds it up.
    EXPECT_TRUE(RunUntil([this] { return heroHealth->amount() < heroHealth->maxHealthAmount(); }));
}

TEST_F(EnemyTest, GrowsToTheScaleOfItsTemplateOnEveryAppearance) {
    // The config and the template are added in memory and name each other. The uneven scale
    // reveals code that resets to 1 or applies one factor to all axes.
    DataFiles& files = Run::Get<Assets>().Files();
    files.AddText("configs/enemies/ghoul", "{extends: configs/enemies/imp, id: ghoul, enemyTemplate: templates/ghoul}");
    files.AddText("templates/ghoul", R"(
name: Ghoul
template: templates/enemies/imp
scale: [2.5, 2, 2.5]
components: [Enemy: {config: configs/enemies/ghoul}])");
    const Ref<Enemy> ghoul = Duel("ghoul");
    AddBystander();
    EXPECT_EQ(ghoul->GetObject()->LocalScale(), Vec3(2.5f, 2, 2.5f));

    // Back from the pool, where it went shrunk away.
    Kill(ghoul);
    Seconds(6);
    ASSERT_EQ(spawner->Spawn(ghoul->config()), ghoul);
    AwaitArrival(ghoul);
    EXPECT_EQ(ghoul->GetObject()->LocalScale(), Vec3(2.5f, 2, 2.5f));
}

TEST_F(EnemyTest, ABulletStopsHomingOnAnEnemyThatDiesBeforeItArrives) {
    const Ref<Enemy> enemy = Duel("brute");
    AddBystander();
    enemy->GetObject()->SetPosition({0, 0, 8});
    Ref<BulletBase> bullet;
    // The bullet is caught as it is fired, since the test has to find it again after its target is
    // gone.
    weapon()->onShotBullet.On(&listener, [&](Ref<BulletBase> shot) { bullet = shot; });
    weapon()->ShootBullet(enemy->shootPoint());
    Kill(enemy);
    // The dead enemy is moved far to the side. A bullet that still followed it would turn towards
    // x = 5, while one that has let go flies straight on along Z.
    enemy->GetObject()->SetPosition({5, 0, 0});
    Frames(8);

    EXPECT_GT(PlaceOf(bullet).z, 1.5f);
    EXPECT_LT(PlaceOf(bullet).x, 1);
}

TEST_F(EnemyTest, OneFireAtATimeBurnsUntilItsTimeOrItsEnemyIsUpAndSparesCinderlings) {
    const Ref<Enemy> brute = Duel("brute");
    const Ref<Enemy> cinderling = AwaitArrival(spawner->Spawn(ConfigOf("cinderling")));
    const Ref<SceneObject> original = Spawn(R"(
components:
  - EnemyFireEffect:
      damageInterval: 0.4
      duration: 1
      fireVfxPool: {parent: ., template: {template: templates/effects/burning, components: [ParticleItem]}})");
    SimplePool<EnemyFireEffect> fires(original->Find<EnemyFireEffect>(), 0, nullptr);
    const auto catchesFire = [&](Ref<Enemy> enemy) {
        const Ref<EnemyFireEffect> fire = fires.Get();
        fire->ApplyToEnemy(enemy);
        // A fire that is refused, or that ends at once, is already back in its pool here, so
        // isTook tells whether the enemy is burning.
        return fire->isTook;
    };

    EXPECT_FALSE(catchesFire(cinderling));
    EXPECT_TRUE(catchesFire(brute));
    // The brute is still alight from the line above, so a second fire must be turned away.
    EXPECT_FALSE(catchesFire(brute));
    Seconds(2);
    // With a duration of 1 and an interval of 0.4, the fire bites at 0, 0.4 and 0.8 seconds, which
    // takes 3 health in all.
    EXPECT_EQ(brute->healthModule()->amount(), brute->config()->maxHealth - 3);
    EXPECT_EQ(cinderling->healthModule()->amount(), cinderling->config()->maxHealth);

    // The first bite comes on contact and kills an enemy with 1 health. The fire must then end
    // inside ApplyToEnemy and leave no effect on the body.
    brute->healthModule()->SetAmount(1);
    EXPECT_FALSE(catchesFire(brute));
    EXPECT_TRUE(brute->isDead());
    EXPECT_FALSE(brute->specialEffectsModule()->hasSomeEffect());
}

}  // namespace
}  // namespace Testing
