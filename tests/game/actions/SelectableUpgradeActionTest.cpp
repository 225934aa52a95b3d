/*
 * Applies upgrade actions inside a quiet level and checks what each one changes and what stays
 * behind once it is removed. Making an action and applying it are separate steps, so a test can
 * look at the game before, between and after them. Plain stats go through one shared routine that
 * compares numbers, while the tests for health, rooms, waves and shots drive the hero, the battle
 * or the gun themselves. Cases in a table run one after another on the same hero, so each takes
 * its action off before the next begins.
 */
#include "game/actions/SelectableUpgradeAction.h"

#include "game/battle/BattleManager.h"
#include "game/character/GetDamageModule.h"
#include "game/character/ShieldModule.h"
#include "game/character/WalkerMovement.h"
#include "game/enemies/AIMovementModule.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAttackModule.h"
#include "game/enemies/EnemyConfig.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/SpecialEffectsModule.h"
#include "game/rewards/ScRoomCompletionReward.h"
#include "game/roomeffects/RoomEffectsConfig.h"
#include "game/upgrades/SelectableUpgradeConfig.h"
#include "game/weapons/BulletBase.h"
#include "game/weapons/BulletProjectile.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"
#include "tests/support/QuietLevelTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class ActionTest : public QuietLevelTest {
protected:
    // The name is only the prefix of the component: "PlayerHeal" with "amount: 25" gives
    // "components: [PlayerHealSelectableUpgradeAction: {amount: 25}]". A doubled brace in the
    // format string stands for a literal one. The action is looked up by its base class and comes
    // back not yet applied.
    Ref<SelectableUpgradeAction> Make(const std::string& name, const std::string& fields) {
        return Spawn(fmt::format("components: [{}SelectableUpgradeAction: {{{}}}]", name, fields))
            ->Find<SelectableUpgradeAction>();
    }

    // A caller may drop the result: the action stays in force without it, as the second healer in
    // the room test shows.
    Ref<SelectableUpgradeAction> Apply(const std::string& name, const std::string& fields) {
        const auto action = Make(name, fields);
        action->ApplyAction();
        return action;
    }

    template <class T>
    static Ref<T> Copy(Ref<T> original) {
        return Run::Get<Scenes>().SceneContainer()->Instantiate(original);
    }

    static Ref<Weapon> Gun() { return Hero()->weaponModule()->currentWeapon(); }
    static Ref<Enemy> NewEnemy() {
        return Copy(Run::Get<Assets>().Load<EnemyConfig>("configs/enemies/brute")->enemyTemplate);
    }
};

/// Reads one stat of one thing.
using Reading = std::function<float()>;

class StatActionTest : public ActionTest {
protected:
    // The expected value after one action is value * factor + addend, so a multiplying action has
    // addend 0 and an adding one has factor 1.
    struct Case {
        const char* action;
        const char* fields;
        /// Makes a new bearer of the stat, where there can be several.
        std::function<Reading()> bearer;
        float factor;
        float addend;
    };

    // Two lambdas deep: each call of the outer one copies the weapon template afresh, and the
    // inner one holds that copy and reads the stat from it. That lets a test make one weapon
    // before an action and another after it.
    static std::function<Reading()> OfWeapon(auto stat) {
        return
            [=] { return [=, weapon = Copy(Gun()->config()->weaponTemplate)] { return (*weapon.*stat)().Value(); }; };
    }
    // Takes a plain function pointer, so the lambdas passed in can capture nothing and must return
    // exactly float.
    static std::function<Reading()> OfEnemy(float (*read)(Enemy&)) {
        return [=] { return [=, enemy = NewEnemy()] { return read(*enemy); }; };
    }
    // For a stat that exists once, such as the hero's speed. Every bearer is then the same
    // reading, and the early and late checks look at the same thing.
    static std::function<Reading()> Only(Reading reading) {
        return [=] { return reading; };
    }
    // Reads the modifier through a sample reward of 10, so adding 5 should give 15, then 20 with a
    // second action.
    std::function<Reading()> OfRoomReward() {
        return [this] {
            const auto reward = Spawn("components: [ScRoomCompletionReward]")->Find<ScRoomCompletionReward>();
            return [=] { return reward->rewardModifier.Calculate(10); };
        };
    }

    // With a base of 10 and a factor of 3, the readings go 10, 30, 90, then back to 30 and 10. One
    // bearer exists before the actions, one is made while both are in force and one after both are
    // gone, so an action must reach existing things and later ones alike, and leave neither
    // changed.
    void ExpectStacksAndComesOff(const Case& test) {
        const Reading early = test.bearer();
        const float base = early();
        const float once = base * test.factor + test.addend;
        const float twice = once * test.factor + test.addend;
        // Without a visible change the later checks would prove nothing, as when a base of 0 is
        // multiplied.
        ASSERT_NE(once, base);

        const auto first = Make(test.action, test.fields);
        // Removing an action that was never applied must do no harm, nor keep it from being
        // applied afterwards.
        first->RemoveAction();
        first->ApplyAction();
        EXPECT_FLOAT_EQ(early(), once);
        const auto second = Apply(test.action, test.fields);
        const Reading late = test.bearer();
        EXPECT_FLOAT_EQ(early(), twice);
        EXPECT_FLOAT_EQ(late(), twice);

        // The older action goes first. Both carry the same modifier, so what is left must equal a
        // single application whichever of them stays.
        first->RemoveAction();
        EXPECT_FLOAT_EQ(early(), once);
        EXPECT_FLOAT_EQ(late(), once);
        second->RemoveAction();
        EXPECT_FLOAT_EQ(early(), base);
        EXPECT_FLOAT_EQ(test.bearer()(), base);
    }
};

TEST_F(StatActionTest, EachAppliesStacksReachesLaterItemsAndComesOff) {
    const char* const tripled = "modifier: {action: Multiply, value: 3}";
    // The last two numbers of each row are the factor and the addend, and must agree with the
    // fields beside them: "addAmount: 2" goes with 1 and 2.
    const Case cases[] = {
        {"WeaponDamage", tripled, OfWeapon(&Weapon::damage), 3, 0},
        {"WeaponRange", tripled, OfWeapon(&Weapon::range), 3, 0},
        {"WeaponRechargeTime", tripled, OfWeapon(&Weapon::rechargeTimeModifier), 3, 0},
        {"WeaponBullets", "addAmount: 2", OfWeapon(&Weapon::bulletsAmount), 1, 2},
        {"WeaponMaxTargets", "addAmount: 2", OfWeapon(&Weapon::maxTargets), 1, 2},
        {"WeaponCritDamage", "addAmount: 0.25", OfWeapon(&Weapon::critDamage), 1, 0.25f},
        {"WeaponCritRate", "addAmount: 0.25", OfWeapon(&Weapon::critRate), 1, 0.25f},
        {"WeaponDoubleShotChance", "addAmount: 0.25", OfWeapon(&Weapon::doubleShotChance), 1, 0.25f},
        {"EnemiesDamage", tripled, OfEnemy([](Enemy& e) { return e.attackModule()->damage().Value(); }), 3, 0},
        {"EnemiesMaxHealth", tripled, OfEnemy([](Enemy& e) { return e.healthModule()->amount(); }), 3, 0},
        {"EnemiesSpeed", "multiplier: 2", OfEnemy([](Enemy& e) { return e.movementModule()->speed().Value(); }), 2, 0},
        {"EnemiesScReward", "addAmount: 2", OfEnemy([](Enemy& e) -> float { return e.scReward().Value(); }), 1, 2},
        {"ScRoomReward", "addAmount: 5", OfRoomReward(), 1, 5},
        {"EnemiesAmount", "addPercentage: 0.5",
         Only([] { return The<EnemySpawner>()->additionalEnemiesPercentage().Value(); }), 1, 0.5f},
        {"PlayerDodgeChance", "addAmount: 0.25", Only([] { return Hero()->getDamageModule()->dodgeChance().Value(); }),
         1, 0.25f},
        {"PlayerSpeed", "multiplier: 2", Only([] { return Hero()->movement()->speed().Value(); }), 2, 0},
        {"PlayerMaxHealth", tripled, Only([] { return Hero()->healthModule()->maxHealthAmount(); }), 3, 0},
        {"PlayerMaxShield", "addAmount: 15", Only([] { return Hero()->shieldModule()->maxShieldAmount(); }), 1, 15},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.action);
        ExpectStacksAndComesOff(test);
    }
}

TEST_F(ActionTest, HealthAndShieldActionsLeaveTheRightPoints) {
    struct Case {
        const char* action;
        const char* fields;
        /// Health and its maximum, then shield and its maximum, from {40, 100, 5, 20}.
        std::array<float, 4> expected;
    };
    // Raising the maximum by 20 fills health to 120 by default, but with the two flags it only
    // adds the 20, giving 60. Halving the maximum takes nothing from the current 40, since that
    // still fits under 50, whereas a maximum of 25 cuts it to 25. Healing stops at the maximum,
    // while a shield of 5 + 30 lifts its maximum to 35.
    const Case cases[] = {
        {"PlayerMaxHealth", "modifier: {action: Add, value: 20}", {120, 120, 5, 20}},
        {"PlayerMaxHealth",
         "modifier: {action: Add, value: 20}, addThisAmountToCurrentHealth: true, updateCurrentHealth: false",
         {60, 120, 5, 20}},
        {"PlayerMaxHealth",
         "modifier: {action: Multiply, value: 0.5}, addThisAmountToCurrentHealth: true, updateCurrentHealth: false",
         {40, 50, 5, 20}},
        {"PlayerMaxHealth", "modifier: {action: Multiply, value: 0.25}, updateCurrentHealth: false", {25, 25, 5, 20}},
        {"PlayerHeal", "amount: 25", {65, 100, 5, 20}},
        {"PlayerHeal", "amount: 500", {100, 100, 5, 20}},
        {"PlayerMaxShield", "addAmount: 10", {40, 100, 30, 30}},
        {"Dumb", "", {40, 100, 5, 20}},
        {"PlayerShield", "amount: 10", {40, 100, 15, 20}},
        // Last, since the maximum that it raises stays.
        {"PlayerShield", "amount: 30", {40, 100, 35, 35}},
    };
    HealthModule& health = *Hero()->healthModule();
    ShieldModule& shield = *Hero()->shieldModule();
    for (const Case& test : cases) {
        // The maximum is set first because this call fills the current amount as well, which would
        // overwrite the 40. The shield follows the same order.
        health.SetHealthMaxAndCurrent(100);
        health.SetAmount(40);
        shield.SetShieldMaxAndCurrent(20);
        shield.SetAmount(5);
        const auto action = Apply(test.action, test.fields);
        // The outer parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((std::array{health.amount(), health.maxHealthAmount(), shield.amount(), shield.maxShieldAmount()}),
                  test.expected)
            << test.action << " " << test.fields;
        // Takes the changed maximum back, so that the next case starts from 100 and 20 again.
        action->RemoveAction();
    }
}

TEST_F(ActionTest, TheShippedPactsOnEnemyHealthLeaveAnEnemyExactlyFull) {
    Assets& assets = Run::Get<Assets>();
    // Picked out of the shipped config by its description, so rewording that text there makes the
    // assertion below the loop fail.
    const ActionTemplates* tougher = nullptr;
    for (const RoomEffectsVariantRef& variant : assets.Load<RoomEffectsConfig>("configs/effects/siege")->variants) {
        for (const RoomEffectData& effect : variant->effects) {
            if (effect.description == "Enemy health +40%") tougher = &effect.actions;
        }
    }
    ASSERT_TRUE(tougher);
    const std::pair<const char*, const ActionTemplates*> pacts[] = {
        {"more health", tougher},
        {"withering",
         &assets.Load<SelectableUpgradeConfig>("configs/upgrades/epic#withering")->selectableUpgradeActions},
    };
    for (const auto& [pact, templates] : pacts) {
        SCOPED_TRACE(pact);
        // The enemy is made before the pact is applied, so its current health has to follow a
        // maximum that changes under it.
        const Ref<Enemy> enemy = NewEnemy();
        HealthModule& health = *enemy->healthModule();
        const float before = health.maxHealthAmount();
        const auto actions = ApplyActions(*Run::Get<Scenes>().SceneContainer(), *templates);
        EXPECT_NE(health.maxHealthAmount(), before);
        // An exact comparison on purpose: a rounding difference between current and maximum health
        // would leave the enemy not quite full.
        EXPECT_EQ(health.amount(), health.maxHealthAmount());
        for (const Ref<SelectableUpgradeAction>& action : actions) action->RemoveAction();
    }
}

// Two healers of 4 take the hero from 10 to 18. With the first removed, the next room adds only 4,
// which gives 22.
TEST_F(ActionTest, EachLeftRoomHealsUntilTheActionIsRemoved) {
    StartLevel();
    Hero()->healthModule()->SetAmount(10);
    const auto first = Apply("PlayerHealEachRoom", "healAmount: 4");
    Apply("PlayerHealEachRoom", "healAmount: 4");
    LeaveRoom();
    EXPECT_EQ(Hero()->healthModule()->amount(), 18);
    first->RemoveAction();
    LeaveRoom();
    EXPECT_EQ(Hero()->healthModule()->amount(), 22);
}

// Applying the action gives no charge yet; leaving a room sets the count to 2. After one hit it is
// topped up from 1 to 2, and after none it stays 2 rather than growing to 4. Of three hits, two
// use up the charges and the third costs the single point of health checked after the loop.
TEST_F(ActionTest, NoDamageChargesAreToppedUpInEachRoomAndNeverPileUp) {
    StartLevel();
    const auto gate = Hero()->getDamageModule();
    const auto action = Apply("PlayerNoDamageEachRoom", "noDamageTimes: 2");
    EXPECT_EQ(gate->noDamageHits(), 0);
    for (const int hits : {1, 0, 3}) {
        LeaveRoom();
        EXPECT_EQ(gate->noDamageHits(), 2);
        for (int i = 0; i < hits; ++i) gate->Damage(1);
    }
    EXPECT_EQ(Hero()->healthModule()->amount(), Hero()->healthModule()->maxHealthAmount() - 1);
    LeaveRoom();
    gate->Damage(1);
    action->RemoveAction();
    LeaveRoom();
    // One of the two charges was spent before the removal. The other is neither taken away nor
    // topped up by the next room.
    EXPECT_EQ(gate->noDamageHits(), 1);
}

// An empty battle has nothing to repeat. With one wave, adding 2 puts the same pointer in the list
// twice more, making three, and removing the action does not take them out again.
TEST_F(ActionTest, ExtraWavesRepeatThoseOfTheBattle) {
    auto& waves = The<BattleManager>()->currentWavesData;
    Apply("EnemiesWavesAmount", "addAmount: 2");
    EXPECT_TRUE(waves.empty());
    // Held by value, since a reference into the list would not survive its growth.
    const auto wave = waves.emplace_back(std::make_shared<WaveData>());
    Apply("EnemiesWavesAmount", "addAmount: 2")->RemoveAction();
    EXPECT_THAT(waves, ElementsAre(wave, wave, wave));
}

/// The hero empties clips into an enemy that neither moves nor dies.
class ShotActionTest : public ActionTest {
protected:
    // Ends in a comma so that further fields can be appended directly.
    static constexpr auto Fire = "effectPool: {template: templates/actions/burn}, ";

    void SetUp() override {
        ActionTest::SetUp();
        StartLevel();
        // Fixed start values make each plain hit exactly 10, with no chance of a critical one, and
        // the reload one second long.
        Gun()->damage().SetStartValue(10);
        Gun()->critRate().SetStartValue(0);
        Gun()->rechargeTimeModifier().SetStartValue(1);
        Gun()->BlockShooting(&listener);
        // The gun is blocked again at each recharge, so one unblocking lets out one clip and no
        // more.
        Gun()->onRecharge.On(&listener, [this] { Gun()->BlockShooting(&listener); });
    }

    /// The damage of each hit of one clip; negative once the enemy burns.
    std::vector<float> EmptyClip(int size = 3) {
        Gun()->bulletsAmount().SetStartValue(size);
        Gun()->ResetBulletsAmount(true);
        // A fresh enemy for each clip, so that a burn from the one before cannot turn its hits
        // negative.
        const Ref<Enemy> enemy = NewEnemy();
        enemy->GetObject()->SetPosition(HeroPosition() + Vec3(0, 0, 2.5f));
        enemy->Hold(&listener);
        enemy->healthModule()->SetHealthMaxAndCurrent(10000);

        std::vector<float> hits;
        Object recorder;
        Gun()->onShotBullet.On(&recorder, [&](const Ref<BulletBase>& bullet) {
            const Ref<BulletProjectile> projectile = bullet->projectiles().at(0);
            projectile->hit.Once(&recorder, [&, projectile] {
                // The effect is already on the enemy when its bullet is recorded. If only the last
                // of three bullets burns, the result is 10, 10, -10; if the first does, all three
                // are negative.
                hits.push_back(projectile->GetAttackDamage() *
                               (enemy->specialEffectsModule()->hasSomeEffect() ? -1 : 1));
            });
        });
        Gun()->UnblockShooting(&listener);
        EXPECT_TRUE(RunUntil([] { return Gun()->currentBulletsCount() == 0; }));
        // Waiting for the reload also leaves the last bullet time to land before the hits are
        // returned.
        EXPECT_TRUE(RunUntil([] { return Gun()->currentBulletsCount() > 0; }));
        enemy->GetObject()->SetActive(false);
        return hits;
    }
};

// Without firstBullet the action picks the last bullet of the clip. In a clip of one, the bullet
// is both first and last, so either choice affects it. Chances of 1 and 0 keep the random action
// predictable.
TEST_F(ShotActionTest, EachPicksItsBulletsAndLetsGoWhenRemoved) {
    struct Case {
        const char* action;
        std::string fields;
        std::vector<float> clipOfThree;
        std::vector<float> clipOfOne;
    };
    const std::string fire = Fire;
    const Case cases[] = {
        {"BulletDamage", "firstBullet: true, damageMultiplier: 3", {30, 10, 10}, {30}},
        {"BulletDamage", "", {10, 10, 20}, {20}},
        {"BulletDoubleShot", "firstBullet: true", {10, 10, 10, 10}, {10, 10}},
        {"BulletFire", fire + "firstBullet: true", {-10, -10, -10}, {-10}},
        {"BulletFire", fire + "firstBullet: false", {10, 10, -10}, {-10}},
        {"BulletChanceFire", fire + "chance: 1", {-10, -10, -10}, {-10}},
        {"BulletChanceFire", fire + "chance: 0", {10, 10, 10}, {10}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.action + (" " + test.fields));
        const auto action = Apply(test.action, test.fields);
        EXPECT_EQ(EmptyClip(3), test.clipOfThree);
        EXPECT_EQ(EmptyClip(1), test.clipOfOne);
        action->RemoveAction();
        EXPECT_THAT(EmptyClip(), ElementsAre(10, 10, 10));
    }
}

// A clip of three gives four hits. When the last bullet is doubled, both halves get the damage
// bonus; when the first is, the extra bullet does not shift which one counts as last.
TEST_F(ShotActionTest, BothBulletsOfADoubleShotHoldItsPlaceInTheClip) {
    Apply("BulletDamage", "");
    const auto last = Apply("BulletDoubleShot", "");
    EXPECT_THAT(EmptyClip(), ElementsAre(10, 10, 20, 20));
    last->RemoveAction();
    Apply("BulletDoubleShot", "firstBullet: true");
    EXPECT_THAT(EmptyClip(), ElementsAre(10, 10, 10, 20));
}

// The first clip is plain because the bonus begins only with a recharge. The second recharge
// starts the 8 seconds anew, although the first bonus still had time to run.
TEST_F(ShotActionTest, TheRechargeBonusStartsOverAtEachRechargeAndOutlivesItsAction) {
    const auto action = Apply("WeaponDoubleDamageAfterRecharge", "time: 8");
    EXPECT_THAT(EmptyClip(), ElementsAre(10, 10, 10));
    Seconds(3);
    EXPECT_THAT(EmptyClip(), ElementsAre(20, 20, 20));

    // The reload has taken the first second.
    action->RemoveAction();
    // Some 7 of the 8 seconds are left here, so the bonus still holds after 6.8 and is gone at
    // 7.2. Had it not started over, it would have ended well before the first check.
    Seconds(6.8f);
    EXPECT_EQ(Gun()->damage().Value(), 20);
    Seconds(0.4f);
    EXPECT_EQ(Gun()->damage().Value(), 10);
    // This clip ends in a recharge too, but with the action removed it brings no new bonus.
    EmptyClip();
    EXPECT_EQ(Gun()->damage().Value(), 10);
}

}  // namespace
}  // namespace Testing
