/*
 * Health and shield bars are driven through their modules and read back as slider fill, canvas
 * alpha and label text. Each test loads a fighter with an inactive bar, sets up its values,
 * switches the bar on and samples it during and after its animation.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/character/HealthModule.h"
#include "game/character/ShieldModule.h"
#include "tests/support/RunTest.h"

namespace GameCore {
namespace {

class Bars : public Testing::RunTest {
protected:
    /// The bar is switched off, so that the test can set up its fighter first.
    void Load(std::string_view barComponents) {
        // Only the bare pair of braces is filled in. The braces inside barComponents are left
        // alone because it is an argument, not part of the format string.
        LoadScene(fmt::format(R"(
            bind: [InjectStarter]
            components: [InjectStarter, HealthModule, ShieldModule]
            children:
              - name: Bar
                active: false
                components: [RectTransform, CanvasGroup, Slider, LayoutElement, Text, {}])",
                              barComponents));
    }

    static float Fill() { return The<Slider>()->Value(); }
    static float Alpha() { return The<CanvasGroup>()->alpha; }
    static std::string Label() { return The<Text>()->text; }
};

TEST_F(Bars, TheHealthBarSlidesCountsAndStaysHiddenFromDeathUntilItIsEnabledAgain) {
    Load(
        "HealthBar: {healthModule: .., canvasGroup: ., slider: .}, "
        "HealthBarTextUpdater: {healthText: ., animateTextUpdates: true}");
    const Ref<HealthModule> health = The<HealthModule>();
    health->SetHealthMaxAndCurrent(40);
    Named("Bar")->SetActive(true);
    Seconds(2);
    EXPECT_EQ(Label(), "40/40");

    health->Damage(19.5f);
    // After 0.1 seconds the bar must be on its way: below 1 but not yet at 20.5 / 40 = 0.5125,
    // with the label still in the thirties.
    Seconds(0.1f);
    EXPECT_THAT(Fill(), testing::AllOf(testing::Gt(0.52f), testing::Lt(1)));
    EXPECT_THAT(Label(), testing::StartsWith("3"));
    Seconds(1);
    EXPECT_FLOAT_EQ(Fill(), 20.5f / 40);
    // The remaining 20.5 reads as 20 on the label, while the slider keeps the fraction.
    EXPECT_EQ(Label(), "20/40");

    // Reviving alone does not bring the bar back; enabling it again does, at full alpha and fill
    // with no time passing.
    health->Die();
    health->Revive();
    Seconds(1);
    EXPECT_EQ(Alpha(), 0);
    Named("Bar")->SetActive(false);
    Named("Bar")->SetActive(true);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Fill(), 1);
}

TEST_F(Bars, TheShieldBarTakesItsPlaceOnlyWhileThereIsAShield) {
    Load(
        "ShieldBar: {shieldModule: .., canvasGroup: ., slider: ., layoutElement: .}, "
        "ShieldBarTextUpdater: {healthText: .}");
    Named("Bar")->SetActive(true);
    // The bar first runs a few frames without a shield, so it has to reappear when one is granted.
    Frames(5);
    The<ShieldModule>()->SetShieldMaxAndCurrent(30);
    Seconds(1);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Label(), "30/30");

    The<ShieldModule>()->Damage(30);
    Seconds(0.1f);
    // The bar keeps its place in the layout while it animates away and gives it up only
    // afterwards.
    EXPECT_FALSE(The<LayoutElement>()->ignoreLayout);
    Seconds(1);
    EXPECT_TRUE(The<LayoutElement>()->ignoreLayout);
    EXPECT_EQ(Alpha(), 0);
}

}  // namespace
}  // namespace GameCore
