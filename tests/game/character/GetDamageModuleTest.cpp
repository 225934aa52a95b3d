/*
 * Hits sent through the damage gate are followed to whichever stage stops them, by counting the
 * gate's signals and reading the health left.
 */
#include "game/character/GetDamageModule.h"

#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "tests/support/RunTest.h"

namespace GameCore {
namespace {

using HitGate = Testing::RunTest;

TEST_F(HitGate, ChargesGoFirstThenTheDodgeThenHealth) {
    LoadScene(R"(
        bind: [InjectStarter]
        components:
          - InjectStarter
          - AnimatorLinker
          - PlayerView: {health: 100, rotateModel: ., animatorLinker: .}
          - HealthModule
          - GetDamageModule)");
    const Ref<GetDamageModule> gate = The<GetDamageModule>();
    gate->AddNoDamageHits(2);
    // With 2 added to the chance, the dodge does not hang on luck. Charges stop the first two hits
    // and the dodge the third, so one dodge in three hits proves the charges are asked first.
    gate->dodgeChance().AddModifier(&listener, FloatModifier(2, NumericAction::Add));
    for (int hit = 0; hit < 3; ++hit) gate->Damage(10);
    EXPECT_EQ(gate->onNoDamage.dispatchCount(), 2);
    EXPECT_EQ(gate->onDodge.dispatchCount(), 1);
    EXPECT_EQ(The<HealthModule>()->amount(), 100);

    gate->dodgeChance().RemoveModifier(&listener);
    // No charges are left here, so taking one more away must not shield the next hit: 100 - 10 =
    // 90.
    gate->AddNoDamageHits(-1);
    gate->Damage(10);
    EXPECT_EQ(The<HealthModule>()->amount(), 90);
}

}  // namespace
}  // namespace GameCore
