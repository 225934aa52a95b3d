/*
 * Tests small interface parts: the HUD's hiding, buttons, an animated counter and the conversion
 * of world points to canvas positions. Each test loads or spawns just the parts it needs, drives
 * them by calls or simulated taps, and checks them after a stretch of game time.
 */
#include "framework/widgets/CanvasRef.h"
#include "framework/widgets/Hud.h"
#include "framework/widgets/TextButton.h"
#include "framework/widgets/TextCounter.h"
#include "tests/support/RunTest.h"
#include "tests/support/Touches.h"

namespace Vormex {
namespace {

using Widgets = Testing::RunTest;

TEST_F(Widgets, TheHudComesBackWhenItsLastSenderLetsGo) {
    LoadScene("{bind: [Hud], components: [Hud, CanvasGroup, HudItem]}");
    const Object other;
    The<Hud>()->Hide(&listener);
    The<Hud>()->Hide(&other);
    // Two senders hid the HUD, so one letting go isn't enough; it stays invisible until the other
    // does too.
    The<Hud>()->Show(&listener);
    Seconds(1);
    EXPECT_EQ(The<CanvasGroup>()->alpha, 0);
    The<Hud>()->Show(&other);
    Seconds(1);
    EXPECT_EQ(The<CanvasGroup>()->alpha, 1);
}

TEST_F(Widgets, AButtonHearsEveryClickButZoomsOnceAtATime) {
    const Ref<SceneObject> button =
        Spawn("{template: templates/ui/button, components: [TextButton]}", LoadScene("components: [Canvas]"));
    // Game time is stopped, so the zoom must run on unscaled time to move at all.
    Time::SetScale(0);
    Testing::Tap(button);
    Seconds(0.1f);
    EXPECT_GT(button->LocalScale().x, 1);
    // This tap lands during the first zoom. It counts as a click but doesn't prolong the zoom,
    // which is over 0.35 seconds after the first tap. The later tap on the disabled button isn't
    // counted, leaving 2.
    Testing::Tap(button);
    Seconds(0.25f);
    EXPECT_EQ(button->LocalScale(), Vec3(1));

    The<TextButton>()->SetEnabled(false);
    Testing::Tap(button);
    EXPECT_EQ(The<TextButton>()->onClick.dispatchCount(), 2);
}

TEST_F(Widgets, ATextButtonReadsOnlyWholeNumbers) {
    Spawn("{template: templates/ui/button, components: [TextButton]}");
    // The whole text must be a number that fits an int; otherwise the result is 0.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"-4", -4}, {"", 0}, {"1.2K", 0}, {"99999999999", 0}};
    for (const auto& [text, number] : cases) {
        The<TextButton>()->SetText(text);
        EXPECT_EQ(The<TextButton>()->GetInt(), number) << text;
    }
}

TEST_F(Widgets, ACounterCountsOnFromWhereItStands) {
    Spawn("components: [Text, TextCounter: {targetText: ., startAmount: 100, animationDuration: 1}]");
    EXPECT_EQ(The<Text>()->text, "100");
    The<TextCounter>()->SetCount(200);
    Seconds(0.5f);
    // The count slows towards its end: half the time covers three quarters of the way, 100 + 75 =
    // 175. The next count starts there, so 175 - 75 = 100 at its own halfway point. The
    // interrupted first count never reports completion, hence one event in all.
    EXPECT_EQ(The<Text>()->text, "175");
    The<TextCounter>()->SetCount(75);
    Seconds(0.5f);
    EXPECT_EQ(The<Text>()->text, "100");
    Seconds(1);
    EXPECT_EQ(The<Text>()->text, "75");
    EXPECT_EQ(The<TextCounter>()->onChangeCompleted.dispatchCount(), 1);
}

TEST_F(Widgets, WorldPointsAreMeasuredFromTheCentreOfTheCanvas) {
    Run::Current().display.size = {1080, 1920};
    LoadScene(R"(
        children:
          - {name: Camera, bind: [CameraRef], components: [Camera: {fieldOfView: 90}, CameraRef]}
          - {name: Screen, bind: [CanvasRef], components: [Canvas, CanvasRef, CanvasPositionConverter]}
          - {name: AtRightEdge, position: [10, 0, 10]})");
    const Vec2 position = The<CanvasPositionConverter>()->GetCanvasPosition(Named("AtRightEdge"));
    // At depth 10 a 90 degree view reaches 10 * tan 45° = 10 to the side, so the point sits on the
    // edge, 540 display pixels from the centre. The expected 270 is half of that, because the
    // answer is in canvas units.
    EXPECT_NEAR(position.x, 270, 0.01);
    EXPECT_NEAR(position.y, 0, 0.01);
}

}  // namespace
}  // namespace Vormex
