/*
 * Applies upgrade configs in a booted game and measures what they do to the player's health and
 * shield and to a spawned knight. Apply runs a config's actions on the scene container, given the
 * config itself or a name below configs/upgrades. Within a test the effects add up, so the order
 * of the calls matters.
 */
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/character/ShieldModule.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/SpecialEffectsModule.h"
#include "game/upgrades/SelectUpgradeSettings.h"
#include "game/weapons/Weapon.h"
#include "tests/support/GameTest.h"

namespace GameCore {
namespace {

class ShippedUpgrades : public Testing::GameTest {
protected:
    ShippedUpgrades() { Boot(); }

    static void Apply(const SelectableUpgradeConfig& upgrade) {
        ApplyActions(*Run::Get<Scenes>().SceneContainer(), upgrade.selectableUpgradeActions);
    }
    static void Apply(const std::string& name) {
        Apply(*Run::Get<Assets>().Load<SelectableUpgradeConfig>("configs/upgrades/" + name));
    }

    /// It stands still within the character's range.
    Ref<Enemy> SpawnTarget() {
        const Ref<Enemy> enemy = Spawn("template: templates/enemies/knight")->Find<Enemy>();
        enemy->GetObject()->SetPosition(The<PlayerView>()->GetObject()->Position() + Vec3(0, 0, 3));
        enemy->Hold(&listener);
        return enemy;
    }
};

TEST_F(ShippedUpgrades, HealthAndShieldCardsLeaveWhatTheirTextsPromise) {
    const Ref<HealthModule> health = The<PlayerView>()->healthModule();
    const Ref<ShieldModule> shield = The<PlayerView>()->shieldModule();
    health->SetHealthMaxAndCurrent(100);
    health->Damage(70);
    const struct {
        std::string upgrade;
        float health, maximum, shield;
    } steps[] = {{"fine#red_tonic", 70, 100, 0},
                 {"fine#stout_heart", 90, 120, 0},
                 {"fine#buckler", 90, 120, 30},
                 {"epic#juggernaut", 160, 160, 70},
                 {"epic#glass_heart", 128, 128, 70}};
    // The rows build on each other and must keep their order: 100 less 70 leaves 30, the first
    // card lifts that to 70, and the last takes 160 down to 128.
    for (const auto& step : steps) {
        Apply(step.upgrade);
        EXPECT_FLOAT_EQ(health->amount(), step.health) << step.upgrade;
        EXPECT_FLOAT_EQ(health->maxHealthAmount(), step.maximum) << step.upgrade;
        EXPECT_FLOAT_EQ(shield->amount(), step.shield) << step.upgrade;
    }
}

TEST_F(ShippedUpgrades, OneBurningBulletDealsAboutTwentyMoreAndGoesOut) {
    Apply("epic#wildfire");
    const Ref<Enemy> enemy = SpawnTarget();
    const auto isBurning = [&] { return enemy->specialEffectsModule()->hasSomeEffect(); };
    ASSERT_TRUE(RunUntil(isBurning));
    The<Weapon>()->StopShootingInternal();
    // Read once the enemy burns and the weapon has been stopped, so the hit that lit it is left
    // out and the loss until the fire dies must be 17 to 21.
    const float whenLit = enemy->healthModule()->amount();
    ASSERT_TRUE(RunUntil(std::not_fn(isBurning)));
    EXPECT_NEAR(whenLit - enemy->healthModule()->amount(), 19, 2);
}

TEST_F(ShippedUpgrades, AllOfThemWorkTogetherInAFight) {
    const auto secondsToKill = [&] {
        const Ref<Enemy> enemy = SpawnTarget();
        const float start = Time::UnscaledNow();
        // A lambda that returns a value cannot hold a fatal assertion, hence EXPECT and not
        // ASSERT.
        EXPECT_TRUE(RunUntil([&] { return enemy->isDead(); }));
        return Time::UnscaledNow() - start;
    };
    // Has to be timed before the loop below applies the whole group, or there would be no unaided
    // figure to compare with.
    const float plain = secondsToKill();
    for (const auto& upgrade : *SelectUpgradeSettings::data()->selectableUpgradeConfigsGroup) Apply(*upgrade);
    EXPECT_LT(secondsToKill(), plain / 3);
    // Lets the game run on with the upgrades applied. Nothing is asserted afterwards, so this
    // catches only errors raised during those seconds.
    Seconds(5);
}

}  // namespace
}  // namespace GameCore
