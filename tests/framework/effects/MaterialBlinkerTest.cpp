/*
 * Plays blinks on a scene with one enabled and one disabled renderer and checks the alpha over
 * time. Load holds the timings that the tests share and each test adds its own fade mode. Alpha
 * reads material slot 1, so it throws if no blink has added the second material yet.
 */
#include "framework/effects/MaterialBlinker.h"

#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

class Blinking : public Testing::RunTest {
protected:
    Ref<MaterialBlinker> Load(const std::string& fields) {
        LoadScene(R"(
            children:
              - {name: Body, components: [MeshRenderer]}
              - {name: Off, components: [MeshRenderer: {enabled: false}]}
            components:
              - MaterialBlinker: {renderersParent: ., blinkMaterial: {color: "#ff0000"}, alphaRange: [0, 0.6],
                                  blinkEffectDuration: 0.2, fadeDuration: 0.6, )" +
                  fields + "}");
        return The<MaterialBlinker>();
    }

    static float Alpha() { return Named("Body")->Find<MeshRenderer>()->Materials().at(1)->color.a; }
};

TEST_F(Blinking, ASmoothBlinkRisesJumpsToTheTopAndFalls) {
    Load("smoothFade: true")->Blink();
    Seconds(0.15f);
    EXPECT_NEAR(Alpha(), 0.15f, 0.03f);
    Seconds(0.15f);
    // The values fit a slope of 1 per second: 0.15 after 0.15 s, a jump to 0.6 at 0.2 s, then 0.1
    // s of falling gives 0.5.
    EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
    Seconds(0.6f);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(Named("Off")->Find<MeshRenderer>()->Materials().size(), 1u);
}

TEST_F(Blinking, ASecondHitStartsFromTheBottomAndAFadeMayDieWithItsScene) {
    const auto blinker = Load("smoothFade: true");
    blinker->Blink();
    Seconds(0.15f);
    blinker->Blink();
    Frames(2);
    EXPECT_LT(Alpha(), 0.05f);
    EXPECT_EQ(Named("Body")->Find<MeshRenderer>()->Materials().size(), 2u);
    LoadScene("name: Next");
    Frames(2);
}

TEST_F(Blinking, AHardBlinkSwitchesOnAndOffOncePerLoop) {
    Load("blinkDelay: 0.2")->Blink(2);
    Seconds(0.1f);
    // Samples fall in the middle of each 0.2 s phase: on, off, on, off, and no third loop.
    for (const float alpha : {0.6f, 0.0f, 0.6f, 0.0f, 0.0f}) {
        EXPECT_EQ(Alpha(), alpha);
        Seconds(0.2f);
    }
}

}  // namespace
}  // namespace Vormex
