/*
 * Presses, moves and lifts fingers on a scene with a joystick, a masked button, a slider and a
 * hidden overlay, then reads back the clicks, values and positions. Positions are screen units
 * with y growing upwards, and the expected numbers follow from the sizes in the scene text. Steps
 * within a test build on the click count, finger state and settings that earlier steps left, so
 * their order matters.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "tests/support/RunTest.h"
#include "tests/support/Touches.h"

namespace Testing {
namespace {

class TouchRouterTest : public RunTest {
protected:
    // Later siblings lie on top, which is why Overlay comes last and starts inactive. Play is 400
    // wide inside a mask of 200, so a point such as x = 420 is on the button but must not reach
    // it. Its canvas has a sorting order without the override, so that order has no effect until a
    // test sets overrideSorting.
    TouchRouterTest() {
        LoadScene(R"(
name: Ui
components: [Canvas]
children:
  - name: Stick
    components: [Image: {touchTarget: true}, Joystick: {base: ./Base, knob: ./Base/Knob, radius: 50}]
    children:
      - name: Base
        components: [RectTransform: {anchor: Bottom, offset: [0, 100], size: 100}]
        children: [{name: Knob, components: [RectTransform]}]
  - name: Window
    components: [RectTransform: {size: 200}, Mask, CanvasGroup]
    children:
      - name: Play
        components: [RectTransform: {size: [400, 60]}, Canvas: {sortingOrder: 15}, Button]
  - name: Volume
    components:
      - RectTransform: {anchor: Top, size: [200, 40]}
      - Image
      - Slider: {interactable: true, min: 10, max: 20, fill: ., handle: ./Handle}
    children: [{name: Handle, components: [RectTransform: {size: 40}]}]
  - {name: Overlay, active: false, components: [Image: {touchTarget: true}]}
)");
        The<Button>()->onClick.Add(&listener, [this] { ++clicks; });
    }

    // Counts from zero again, so the answer covers this tap alone.
    bool ClicksWhenTapped() {
        clicks = 0;
        Tap(Named("Play"));
        return clicks == 1;
    }

    static Vec2 Tilt() { return {The<Joystick>()->Horizontal(), The<Joystick>()->Vertical()}; }

    // The lower edge of Base is 100 above the bottom of the screen and half its size comes on top:
    // 100 + 50 = 150.
    static constexpr Vec2 Home{270, 150};
    static constexpr Vec2 Middle{270, 480};
    int clicks = 0;
};

TEST_F(TouchRouterTest, AClickGoesDownAndComesUpOnTheButton) {
    EXPECT_TRUE(ClicksWhenTapped());

    Drag(Named("Play"), {0, 200});
    Press({270, 700});
    Lift(Middle);
    Tap(Middle + Vec2(150, 0));
    EXPECT_EQ(clicks, 1) << "dragged off, dragged on, and outside the mask";

    Press(Middle);
    Tap(Middle, 1);
    Lift(Middle);
    EXPECT_EQ(clicks, 2) << "two fingers click once";

    Press(Middle);
    Destroy(Named("Play"));
    Frames();
    Lift(Middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchRouterTest, TheTopmostTargetTakesTheTouch) {
    Named("Overlay")->SetActive(true);
    EXPECT_FALSE(ClicksWhenTapped());
    EXPECT_EQ(TouchRouter::HitAt(Middle).object, Named("Overlay"));

    const Ref<Canvas> lifted = Named("Play")->Find<Canvas>();
    lifted->overrideSorting = true;
    EXPECT_TRUE(ClicksWhenTapped());

    // A group that is not interactable still catches the touch; the touch passes by the button
    // once blocksTouches is off as well.
    The<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(ClicksWhenTapped());
    EXPECT_TRUE(CanTouch(Named("Play")));

    The<CanvasGroup>()->blocksTouches = false;
    EXPECT_FALSE(CanTouch(Named("Play")));

    The<CanvasGroup>()->SetEnabled(false);
    EXPECT_TRUE(ClicksWhenTapped());
    lifted->SetEnabled(false);
    EXPECT_FALSE(ClicksWhenTapped());

    lifted->SetEnabled(true);
    Named("Play")->SetLocalScale(0);
    EXPECT_EQ(TouchRouter::HitAt(Middle + 5.0f).object, Named("Overlay"));
}

TEST_F(TouchRouterTest, TheSliderFollowsAFingerAndClamps) {
    const Ref<Slider> slider = The<Slider>();
    std::vector<float> changes;
    slider->onValueChanged.Add(&listener, [&](float value) { changes.push_back(value); });

    // Volume spans x from 170 to 370. Its centre gives 15, and 50 to the right gives (320 - 170) /
    // 200 = 0.75, which is 17.5. Leaving the bar downwards does not end the drag.
    Drag(Named("Volume"), {50, -300});
    EXPECT_EQ(Named("Volume")->Find<Image>()->fillAmount, 0.75f);
    EXPECT_EQ(Named("Handle")->Position().x, 320);

    // INFINITY clamps to 20, 25 clamps to the same 20 and reports no change, NAN is ignored, and
    // -INFINITY clamps to 10.
    for (const float value : {INFINITY, 25.0f, NAN, -INFINITY}) slider->SetValue(value);
    EXPECT_THAT(changes, testing::ElementsAre(15, 17.5f, 20, 10));
}

TEST_F(TouchRouterTest, TheJoystickComesToTheFingerAndGoesHome) {
    Press({100, 300});
    EXPECT_EQ(CenterOf(Named("Base")), Vec2(100, 300));
    MoveFinger({125, 300});
    EXPECT_EQ(Tilt(), Vec2(0.5f, 0));

    Tap(Named("Play"), 1);
    Tap(Vec2(400, 200), 1);
    // The finger is 500 above the centre of the base, but the tilt stops at 1 and the knob at the
    // radius: 300 + 50 = 350.
    MoveFinger({100, 800});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Tilt(), Vec2(0, 1));
    EXPECT_EQ(CenterOf(Named("Knob")), Vec2(100, 350));

    Lift({100, 800});
    EXPECT_EQ(Tilt(), Vec2(0));
    EXPECT_EQ(CenterOf(Named("Knob")), Home);
}

TEST_F(TouchRouterTest, TheJoystickAnswersOnlyWhileAFingerCouldReachIt) {
    const std::function<void(bool)> waysToBlock[] = {
        [](bool blocked) { Named("Overlay")->SetActive(blocked); },
        [](bool blocked) { Named("Stick")->SetActive(!blocked); },
    };
    for (const auto& block : waysToBlock) {
        Press({100, 300});
        MoveFinger({200, 300});
        Run::Get<Input>().SetKey(Key::Down, true);
        Frames();
        EXPECT_EQ(Tilt(), Vec2(1, 0)) << "the finger comes first";

        // Finger and key are both still down, so a zero tilt shows that blocking silences the two
        // of them.
        block(true);
        Frames();
        EXPECT_EQ(Tilt(), Vec2(0));
        EXPECT_EQ(CenterOf(Named("Base")), Home);

        block(false);
        Frames();
        EXPECT_EQ(Tilt(), Vec2(0, -1)) << "the keys work again";
        // The first move centres the stick on (300, 300), and the second tilts it by 25 / 50 =
        // 0.5.
        MoveFinger({300, 300});
        MoveFinger({300, 325});
        EXPECT_EQ(Tilt(), Vec2(0, 0.5f)) << "the finger takes the stick anew where it is";
    }
}

TEST_F(TouchRouterTest, AJoystickThatTakesNoNewTouchesKeepsTheFingerThatIsOnIt) {
    Press({100, 300});
    Named("Stick")->Find<Image>()->touchTarget = false;
    MoveFinger({200, 300});
    EXPECT_EQ(Tilt(), Vec2(1, 0));

    Lift({200, 300});
    Press({100, 300});
    MoveFinger({200, 300});
    EXPECT_EQ(Tilt(), Vec2(0));
}

}  // namespace
}  // namespace Testing
