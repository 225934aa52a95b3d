/*
 * Tests pointers that lead the player to a target, a value that follows the screen ratio and the
 * animated hand. The compass fixture wires a marker above the target and an arrow at the host,
 * then moves either of them and lets frames pass. The hand tests count taps from the scale of the
 * hand frame by frame, with game time stopped or running.
 */
#include "framework/pointers/CompassPointersManager.h"
#include "framework/pointers/HandPointer.h"
#include "framework/pointers/ScreenRatioAdapters.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

class Compass : public Testing::RunTest {
protected:
    Compass() {
        LoadScene(R"(
            bind: [InjectStarter]
            components: [InjectStarter, CompassPointersManager: {abovePointer: ./Marker, forwardPointer: ./Arrow}]
            children:
              - {name: Marker, components: [AbovePointer, FollowTarget: {updateMethod: Frame, speed: 10}]}
              - name: Arrow
                components:
                  - ForwardPointer: {pointerModel: ./Model, hideWhenCloseToTarget: true}
                  - FollowTarget: {updateMethod: LateFrame, speed: -1}
                  - AimTarget: {updateMethod: LateFrame, rotationAxes: [0, 1, 0]}
                children: [name: Model]
              - name: Host
              - {name: Door, position: [6, 0, 0]})");
        compass = The<CompassPointersManager>();
        // The arrow stands at the host, so the host is set before a test gives a target.
        compass->SetHost(Named("Host"));
    }

    Ref<CompassPointersManager> compass;
};

TEST_F(Compass, PointsAtItsTargetUntilThatOneIsReleased) {
    const Ref<SceneObject> arrow = Named("Arrow");
    const Ref<SceneObject> marker = Named("Marker");
    EXPECT_FALSE(arrow->IsActiveSelf() || marker->IsActiveSelf());
    compass->SetTarget(Named("Door"), 2, true, true);
    // The marker is placed above a new target at once, without a frame passing.
    EXPECT_EQ(marker->Position(), Vec3(6, 2, 0));

    Named("Door")->SetPosition({12, 0, 0});
    Frames();
    // A target that moves is followed smoothly: one frame covers 1 of the 6 units. The arrow,
    // whose speed is -1, stands in its place 0.75 above the host.
    EXPECT_NEAR(marker->Position().x, 7, 1e-4);
    EXPECT_EQ(arrow->Position(), Vec3(0, 0.75f, 0));
    EXPECT_LT(Distance(arrow->Forward(), Axis::Right), 1e-4);

    // Releasing an object that isn't the current target changes nothing.
    compass->ReleaseTarget(Named("Host"));
    EXPECT_TRUE(arrow->IsActiveSelf() && marker->IsActiveSelf());
    compass->ReleaseTarget(Named("Door"));
    EXPECT_FALSE(arrow->IsActiveSelf() || marker->IsActiveSelf());
}

TEST_F(Compass, TheArrowShrinksAwayNearTheTargetAndComesBack) {
    compass->SetTarget(Named("Door"), 2, true, false);
    // At x = 5 the host is 1 away from the door and the model shrinks to nothing and is switched
    // off; at 0 it is 6 away and returns. The near case comes first, so the second pass proves the
    // way back.
    for (const auto& [x, scale] : {std::pair{5.0f, 0.0f}, {0, 1}}) {
        Named("Host")->SetPosition({x, 0, 0});
        Seconds(0.5f);
        EXPECT_EQ(Named("Model")->LocalScale(), Vec3(scale));
        EXPECT_EQ(Named("Model")->IsActiveSelf(), scale > 0);
    }
}

TEST_F(Compass, ATargetHasOneExtraMarker) {
    const Ref<AbovePointer> marker = compass->SetFreeAbovePointerFor(Named("Door"), 3);
    // A second request for the same target returns the existing marker and leaves its height at 3.
    EXPECT_EQ(compass->SetFreeAbovePointerFor(Named("Door"), 1), marker);
    EXPECT_EQ(marker->GetObject()->Position(), Vec3(6, 3, 0));
    compass->ReleaseFreeAbovePointerFor(Named("Host"));
    compass->ReleaseFreeAbovePointerFor(Named("Door"));
    // The marker is destroyed on release, and after a frame the reference reads as empty.
    Frames();
    EXPECT_FALSE(marker);
}

using ScreenRatio = Testing::RunTest;

TEST_F(ScreenRatio, IsMappedOntoAClampedRange) {
    Spawn("components: [ValueByScreenRatio: {updateMethod: Frame}]");
    // Width over height is 0.5625, 0.83 and 1.5, and the value rises with it. The component is
    // left with its default range.
    for (const auto& [size, value] : {std::pair{Vec2Int(1080, 1920), 0.25f}, {{500, 600}, 0.5f}, {{900, 600}, 0.75f}}) {
        Run::Current().display.size = size;
        Frames();
        EXPECT_NEAR(The<ValueByScreenRatio>()->currentValue(), value, 1e-5);
    }
}

class Hands : public Testing::RunTest {
protected:
    /// How often the hand goes down within the time.
    int CountTaps(float seconds) {
        const auto isDown = [] { return Named("Hand")->LocalScale().y < 0.85f; };
        int taps = 0;
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) {
            const bool wasDown = isDown();
            Frames();
            // Counts the change from up to down, so a hand that is already down when counting
            // begins isn't a new tap.
            taps += isDown() && !wasDown;
        }
        return taps;
    }
};

TEST_F(Hands, AnIndependentHandTapsAndFadesWhilePausedAndRestsWhenDisabled) {
    Spawn("template: templates/ui/hand_pointer");
    const Ref<HandPointer> hand = The<HandPointer>();
    Time::SetScale(0);
    hand->Hide();
    // Game time stands still, so both the taps and the fade must run on real time here.
    EXPECT_EQ(CountTaps(2.25f), 3);
    EXPECT_EQ(hand->canvasGroup()->alpha, 0);

    hand->SetEnabled(false);
    Time::SetScale(1);
    // Time runs again, yet a disabled hand must rest: full scale and no visible circle.
    Frames();
    EXPECT_EQ(Named("Hand")->LocalScale(), Vec3(1));
    EXPECT_EQ(Named("Circle")->Find<CanvasGroup>()->alpha, 0);

    hand->isIndependentUpdate = false;
    hand->SetEnabled(true);
    Time::SetScale(0);
    // Once it depends on game time, the enabled hand doesn't tap while the scale is 0.
    EXPECT_EQ(CountTaps(2), 0);
}

TEST_F(Hands, ASlidingHandDragsAndComesBack) {
    const Ref<SceneObject> pointer = Spawn(R"(
        template: templates/ui/hand_pointer
        remove: [HandPointer]
        components:
          - HandPointerSlider: {hand: ./Hand, circle: ./Circle, circleCanvasGroup: ./Circle, clickDelay: 0,
                                clickDuration: 0.5, repelDuration: 0.5, moveDuration: 1, moveBackDuration: 1,
                                startLocalPos: [10, 0, 0], endLocalPos: [90, 0, 0]})");
    The<HandPointerSlider>()->StartSliding(2);
    // A slide fits this order: 0.5 s press, 1 s move, 0.5 s release, 1 s back. At 1.75 s the hand
    // is therefore releasing at x = 90.
    EXPECT_EQ(CountTaps(1.75f), 1);
    EXPECT_EQ(pointer->LocalPosition().x, 90);
    // Two slides end after 6 s. The remaining 9 s would have room for more taps, but just the
    // second one may come.
    EXPECT_EQ(CountTaps(9), 1);
    EXPECT_EQ(pointer->LocalPosition().x, 10);
}

}  // namespace
}  // namespace Vormex
