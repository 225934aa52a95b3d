/*
 * Health and shield share one object, and their signals are written as short lines into one list
 * in the order they fire. The tests change amounts and compare that list exactly, so a missing,
 * extra or reordered signal fails them.
 */
#include "game/character/HealthModule.h"

#include "game/character/ShieldModule.h"
#include "tests/support/RunTest.h"

namespace GameCore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Health : public Testing::RunTest {
protected:
    Health() {
        LoadScene("components: [ShieldModule, HealthModule: {shieldModule: .}]");
        health = The<HealthModule>();
        shield = The<ShieldModule>();
        // The starting health is set before the recorders are attached, so the tests begin with an
        // empty list.
        health->SetHealthMaxAndCurrent(100);
        Record(health->onDamage, "hurt");
        Record(health->onHeal, "healed");
        Record(health->onHealthChange, "health");
        Record(shield->onDamage, "absorbed");
        Record(shield->onShieldChange, "shield");
        health->onDie.On(&ear, [this] { heard.push_back("died"); });
        health->onRevive.On(&ear, [this] { heard.push_back("revived"); });
    }

    void Record(TheSignal<float>& signal, std::string name) {
        // Values are rounded to whole numbers, so a tiny change would still be heard, as a line
        // ending in 0.
        signal.On(&ear, [this, name](float value) { heard.push_back(fmt::format("{} {:.0f}", name, value)); });
    }
    // Reading also empties the list, so each check sees only what happened since the last one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Ref<HealthModule> health;
    Ref<ShieldModule> shield;
    std::vector<std::string> heard;
    /// Gone before the scene is, whose unloading revives the health.
    Object ear;
};

TEST_F(Health, TheShieldTakesItsShareFirst) {
    shield->SetShieldMaxAndCurrent(15);
    health->Damage(5);
    EXPECT_THAT(Heard(), ElementsAre("absorbed 5", "shield 10"));
    // Of the 30 points the shield takes its last 10 and health the other 20.
    health->Damage(30);
    EXPECT_THAT(Heard(), ElementsAre("absorbed 10", "shield 0", "hurt 20", "health 80"));
}

TEST_F(Health, ChangesAreClampedAndTinyOnesIgnored) {
    health->Heal(10);
    health->Damage(0.005f);
    EXPECT_THAT(Heard(), IsEmpty());
    // With false the change is reported as a new amount only, without a "hurt" line. The heal of
    // 500 then reports the 80 that fitted.
    health->SetAmount(20, false);
    health->Heal(500);
    health->Damage(500);
    EXPECT_THAT(Heard(), ElementsAre("health 20", "healed 80", "health 100", "hurt 100", "health 0", "died"));
}

TEST_F(Health, TheLastSliverCanBeLost) {
    shield->SetShieldMaxAndCurrent(10);
    shield->SetAmount(0.005f);
    health->SetAmount(0.005f);
    // What is left is as small as the changes ignored above, yet a blow that empties it must go
    // through, for shield and health alike.
    health->Damage(1);
    EXPECT_EQ(shield->amount(), 0);
    EXPECT_TRUE(health->isDead());
}

TEST_F(Health, TheDeadDieOnceAndComeBackFullWhenSwitchedOff) {
    health->Damage(100);
    shield->SetShieldMaxAndCurrent(10);
    shield->SetAmount(4);
    Heard();
    // The shield still holds 4, but a blow to the dead does not reach it either.
    health->Damage(3);
    health->SetAmount(0);
    EXPECT_THAT(Heard(), IsEmpty());

    health->GetObject()->SetActive(false);
    EXPECT_THAT(Heard(), ElementsAre("healed 100", "health 100", "revived"));
    EXPECT_FALSE(health->isDead());
    EXPECT_EQ(shield->amount(), 10);
}

TEST_F(Health, ALoweredMaximumClampsOnlyAtTheNextChange) {
    health->maxHealthModifier().AddModifier(&listener, FloatModifier(0.5f, NumericAction::Multiply));
    EXPECT_THAT(Heard(), ElementsAre("health 100"));
    // The maximum is now 50 while the amount is still 100. Losing 1 gives 99, which is clamped to
    // 50; clamping first would have given 49.
    health->Damage(1);
    EXPECT_EQ(health->amount(), 50);
}

}  // namespace
}  // namespace GameCore
