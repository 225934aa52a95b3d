/*
 * Plays through rooms whose battle waits for the hero to pick a pact at an altar. The fixture
 * writes a config of two variants, builds a level around it and walks the hero to the first altar
 * until the popup opens. The tests then tap variants and read the hero's damage and health and the
 * battle's waves to see what took hold, and for how long.
 */
#include "framework/locks/PauseController.h"
#include "game/battle/BattleManager.h"
#include "game/character/HealthModule.h"
#include "game/roomeffects/SelectRoomEffectPopUp.h"
#include "game/roomeffects/SelectRoomEffectsView.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"
#include "tests/support/KeepTest.h"

namespace GameCore {
namespace {

using Testing::Tap;

class RoomEffects : public Testing::KeepTest {
protected:
    // The first variant joins two damage actions under one description with a health penalty, and
    // the second adds a wave. Their effects touch different numbers, so a test can tell which of
    // them was applied.
    static constexpr auto Pacts = R"(
type: RoomEffectsConfig
variants:
  - effects:
      - type: Positive
        description: Mighty
        actions:
          - components: [WeaponDamageSelectableUpgradeAction: {modifier: {action: Multiply, value: 2}}]
          - components: [WeaponDamageSelectableUpgradeAction: {modifier: {action: Multiply, value: 3}}]
      - type: Negative
        description: Frail
        actions:
          - components:
              - PlayerMaxHealthSelectableUpgradeAction: {modifier: {action: Multiply, value: 0.5}, updateCurrentHealth: false}
  - effects:
      - {type: Negative, description: Long, actions: [components: [EnemiesWavesAmountSelectableUpgradeAction: {addAmount: 1}]]})";

    static std::string PactRoom() { return Battle(", startByZone: true, roomEffectsConfig: configs/pacts"); }

    void SetUp() override {
        Run::Get<Assets>().Files().AddText("configs/pacts", Pacts);
        Play({Plain(), PactRoom(), PactRoom(), Plain()});
        popup = The<SelectRoomEffectPopUp>();
        battle = The<BattleManager>();
        health = The<PlayerView>()->healthModule();
        // Measured before the altar is reached, so that it holds no pact's modifier.
        plainDamage = Damage();
        ReachAltar(1);
    }

    void ReachAltar(int room) {
        LeaveAndTurn(room - 1);
        altar = Room(room)->GetObject()->FindInChildren<SelectRoomEffectsView>(Inactive::Skipped)->GetObject();
        // The direction is worked out anew on every call, because it changes as the hero moves.
        ASSERT_TRUE(Steer([&] { return altar->Position() - Hero()->Position(); }, [&] { return !popup->isHidden(); }));
        Seconds(0.5f);
    }

    std::vector<Ref<RoomEffectsVariantView>> Variants() const {
        return popup->GetObject()->FindAllInChildren<RoomEffectsVariantView>(Inactive::Skipped);
    }
    Texts Lines() const {
        Texts lines;
        for (const auto& line : popup->GetObject()->FindAllInChildren<RoomEffectView>(Inactive::Skipped))
            lines.push_back(line->GetObject()->FindInChildren<Text>(Inactive::Skipped)->text);
        return lines;
    }
    static float Damage() { return The<PlayerView>()->weaponModule()->currentWeapon()->damage().Value(); }

    Ref<SelectRoomEffectPopUp> popup;
    Ref<BattleManager> battle;
    Ref<HealthModule> health;
    Ref<SceneObject> altar;
    float plainDamage = 0;
};

TEST_F(RoomEffects, TheFirstPickStartsTheBattleAndHoldsUntilTheRoomEnds) {
    const float fullHealth = health->maxHealthAmount();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(battle->isStarted());
    const auto variants = Variants();
    // Both are tapped, but the first tap settles it: had the second counted as well, there would
    // be two waves below instead of one.
    for (const auto& variant : variants) Tap(variant);
    EXPECT_TRUE(battle->isStarted());
    EXPECT_EQ(battle->currentWavesData.size(), 1);
    // 2 times 3, as both actions of the one effect apply.
    EXPECT_FLOAT_EQ(Damage(), plainDamage * 6);
    EXPECT_EQ(health->amount(), fullHealth / 2);

    ASSERT_TRUE(RunUntil([] { return Room(1)->isEnded(); }));
    EXPECT_EQ(Damage(), plainDamage);
    EXPECT_EQ(health->maxHealthAmount(), fullHealth);
    // The maximum comes back with the end of the room, the lost health does not.
    EXPECT_EQ(health->amount(), fullHealth / 2);

    ASSERT_TRUE(RunUntil([] { return DoorOf(1)->isOpen(); }));
    Seconds(2);
    ReachAltar(2);
    EXPECT_EQ(Lines(), (Texts{"Mighty", "Frail", "Long"}));
    Tap(Variants().at(1));
    EXPECT_EQ(battle->currentWavesData.size(), 2);
    EXPECT_EQ(Damage(), plainDamage);
}

TEST_F(RoomEffects, SteppingOntoTheAltarAgainDoesNotDoubleThePick) {
    // The open popup holds time at zero, so it has to run again before the hero can step off the
    // altar and back.
    Resolve<PauseController>()->ForceResume(false);
    for (const float away : {4.0f, 0.0f}) {
        Hero()->SetPosition(altar->Position() - Axis::Forward * away);
        Frames(3);
    }
    Tap(Variants().at(0));
    EXPECT_FLOAT_EQ(Damage(), plainDamage * 6);
}

}  // namespace
}  // namespace GameCore
