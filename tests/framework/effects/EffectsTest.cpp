/*
 * Starts tweens and effect components, lets a measured time pass and compares position, scale or
 * other state with the value expected at that moment. Readings are taken partway as well as at the
 * end, so they depend on the durations in the scene text and on the time already spent in the
 * test. Several tests also kill, disable or destroy something on the way to check what is left
 * behind.
 */
#include "engine/ui/Text.h"
#include "framework/effects/AlphaAnimation.h"
#include "framework/effects/AnimationsTemplate.h"
#include "framework/effects/Bouncer.h"
#include "framework/effects/ChangeablePulser.h"
#include "framework/effects/MoveFx.h"
#include "framework/effects/Puncher.h"
#include "framework/effects/TweenHelperExtensions.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using namespace TweenHelperExtensions;

class Effects : public Testing::RunTest {
protected:
    Ref<SceneObject> With(const std::string& components) { return Spawn("components: [" + components + "]"); }

    // Loaded before each test body, so spawned objects have a scene to live in, and also used as
    // an object to animate.
    Ref<SceneObject> scene = LoadScene("name: Scene");
};

TEST_F(Effects, AShakeDiesAwayAndLeavesTheObjectAtRestHoweverItEnds) {
    const Vec3 rest(1, 2, 3);
    const Tween shake = DOSmoothLocalShake(scene, rest, 1, 2);
    // Halfway through its one second the strength of 2 has fallen to 1, which is the distance
    // measured in x and y.
    Seconds(0.5f);
    const Vec3 offset = scene->LocalPosition() - rest;
    EXPECT_NEAR(std::hypot(offset.x, offset.y), 1, 0.05f);
    EXPECT_NEAR(offset.y, offset.z, 1e-5f);
    shake.Kill();
    EXPECT_EQ(scene->LocalPosition(), rest);

    DOSmoothLocalShake(scene, Vec3(0), 1, 2);
    Seconds(1.1f);
    EXPECT_EQ(scene->LocalPosition(), Vec3(0));
}

TEST_F(Effects, RecipesEndWhereTheyShould) {
    const Ref<SceneObject> swinger = With("");
    // Although this tween is killed at once, the y and z of its target still show up in the
    // follower's final position (1, 6, 7).
    DOJumpX(swinger, {5, 6, 7}, 1, 1, 0.5f).Kill();
    JumpUpWithScale(scene, Axis::Up, 2, 0.5f, 0.5f, 3);
    const Ref<SceneObject> follower = With("RectTransform, Text");
    RelativeMove(follower, swinger, Axis::Right, 1);
    DoCounter(follower->Find<Text>(), 0, 100, 1);
    Seconds(0.5f);
    EXPECT_NEAR(scene->LocalPosition().y, 1, 0.01f);
    Seconds(0.6f);
    EXPECT_EQ(scene->LocalPosition(), Vec3(0));
    EXPECT_EQ(scene->LocalScale(), Vec3(3));
    EXPECT_EQ(follower->Position(), Vec3(1, 6, 7));
    EXPECT_EQ(follower->Find<Text>()->text, "100");
}

TEST_F(Effects, PopsOvershootOnTheWayInAndOnTheWayOut) {
    const Ref<SceneObject> object = With("");
    AnimationsTemplate::ZoomIn(object, 2, 1);
    Seconds(0.6f);
    EXPECT_GT(object->LocalScale().x, 2.05f);
    Seconds(0.5f);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
    AnimationsTemplate::ZoomOut(object, 1);
    // The way out first swells above the size of 2 and then shrinks to nothing, so this early
    // reading is larger than the start.
    Seconds(0.4f);
    EXPECT_GT(object->LocalScale().x, 2.05f);
    Seconds(0.7f);
    EXPECT_EQ(object->LocalScale(), Vec3(0));
}

TEST_F(Effects, KillersStopEveryTweenAndTheUnloadHandlerActsOnce) {
    // The tween belongs to listener and not to a scene object, so loading another scene does not
    // end it by itself.
    const auto longTween = [&] { return Tween::DelayedCall(&listener, 100, [] {}); };
    Tween tween = longTween();
    Destroy(With("TweenKiller"));
    With("KillTweensHandler");
    Frames();
    EXPECT_FALSE(tween.IsRunning());
    // The first load sets off the handler and stops the tween. The second tween survives its load
    // because the handler has done its work.
    for (const bool survives : {false, true}) {
        tween = longTween();
        LoadScene("name: Next");
        EXPECT_EQ(tween.IsRunning(), survives);
    }
}

TEST_F(Effects, DelayedSwitchesRunInRealTimeAndOneChangerCallsOffAll) {
    Time::SetScale(0);
    const Ref<SceneObject> flashing = With("DelayedActiveChanger: {enable: true, disable: true, delay: 1}");
    // The object goes off after 1 second and comes back after 2, so the readings at 1.5 and 2.5
    // see one state each.
    Seconds(1.5f);
    EXPECT_FALSE(flashing->IsActiveSelf());
    Seconds(1);
    EXPECT_TRUE(flashing->IsActiveSelf());
    // Switching off this unrelated changer also cancels the pending switch of flashing, which is
    // why flashing is still on a second later.
    With("DelayedActiveChanger: {disable: true, delay: 9}")->SetActive(false);
    Seconds(1);
    EXPECT_TRUE(flashing->IsActiveSelf());
}

TEST_F(Effects, ARotationLoopAlternatesSidesUntilItIsDisabled) {
    const Ref<SceneObject> object = With("RotationPuncher: {target: ., punch: [0, 30, 0], zoomTime: 1}");
    Seconds(0.25f);
    // The readings come at 0.25, 1.25 and 2.25 seconds, one in each swing. The first swing goes to
    // the negative side although the punch is positive.
    for (const float side : {-1.0f, 1.0f, -1.0f}) {
        EXPECT_GT(object->Forward().x * side, 0.3f);
        Seconds(1);
    }
    object->SetActive(false);
    EXPECT_FALSE(Tween::IsRunning(object));
}

TEST_F(Effects, ARunningPunchIsNotReplacedUnlessAllowed) {
    const Ref<SceneObject> object = With("Puncher: {target: ., punch: 1, loopOnStart: false, killOnReUse: false}");
    The<Puncher>()->Animate();
    Seconds(0.2f);
    // With killOnReUse off, this call is refused while the punch runs. Had the loop started, a
    // tween would still be running at the last check.
    The<Puncher>()->PunchLoop();
    EXPECT_GT(object->LocalScale().x, 1.2f);
    Seconds(0.4f);
    EXPECT_FALSE(Tween::IsRunning(object));
}

TEST_F(Effects, BouncesAddUpToTheirLimitSpreadAndSinkBack) {
    const Ref<SceneObject> object = Spawn(R"(
        components:
          - Bouncer: {targetTransform: ., iterationScale: 0.2, maxScale: 0.5, zoomOutSpeed: 5, linkedBouncer: [./Echo]}
        children:
          - name: Echo
            components: [Bouncer: {targetTransform: ., iterationScale: 0.1, maxScale: 1, zoomOutSpeed: 5}])");
    // No time passes between the bounces, so nothing sinks back yet: 3 * 0.2 = 0.6 is held at the
    // limit of 0.5, while the linked Echo gets 3 * 0.1 = 0.3.
    for (int i = 0; i < 3; ++i) object->Find<Bouncer>()->Bounce();
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(Named("Echo")->LocalScale().x, 1.3f);
    Seconds(2);
    EXPECT_NEAR(object->LocalScale().x, 1, 0.001f);

    // This bouncer is linked to itself, and Check must refuse such a circle.
    With("Bouncer: {targetTransform: ., iterationScale: 1, maxScale: 1, zoomOutSpeed: 1, linkedBouncer: [.]}");
    EXPECT_THROW(All<Bouncer>().back()->Check(Checker(DataFiles::OriginOf("loop"))), DataError);
}

TEST_F(Effects, AChangePulsesOnlyWhileThePulserFollows) {
    With("Changeable, ChangeablePulser, Pulser: {selfTarget: true, zoomDelta: 0.25, maxScale: 2, zoomOutSpeed: 1}");
    // Three changes are sent but the middle one finds the pulser disabled, so the scale is 1 + 2 *
    // 0.25 = 1.5.
    for (const bool enabled : {true, false, true}) {
        The<ChangeablePulser>()->SetEnabled(enabled);
        The<Changeable>()->onChange.Dispatch();
    }
    EXPECT_EQ(The<Pulser>()->scale(), 1.5f);
}

TEST_F(Effects, AFlightArcsAndLandsOnADestinationThatMovedWhateverWentOnTheWay) {
    const Ref<SceneObject> item = With("");
    const Ref<SceneObject> slot = With("MoveFx: {duration: 1, yCurve: [[0, 0], [0.5, 1], [1, 0]], yOffset: 2}");
    int landings = 0;
    const auto land = [&] { ++landings; };
    The<MoveFx>()->Move(item, slot, Axis::Forward, true).OnComplete({&listener, land});
    const Ref<SceneObject> lost = With("");
    The<MoveFx>()->Move(lost, slot).OnComplete({&listener, land});
    The<MoveFx>()->Move(nullptr, slot).OnComplete({&listener, land});
    const Ref<SceneObject> orphan = With("");
    const Ref<SceneObject> launcher = With("MoveFx: {duration: 1}");
    launcher->Find<MoveFx>()->Move(orphan, slot).OnComplete({&listener, land});
    // The flight of lost goes on without its object and that of orphan without the component that
    // launched it. Both still report a landing, as does the move of a null object, which brings
    // the count to 4 with item.
    Destroy(lost);
    Destroy(launcher);
    slot->SetPosition({4, 0, 0});
    Seconds(0.5f);
    // The destination is read during the flight, so the goal is now (4, 0, 0) plus Forward. Half
    // of that is (2, 0, 0.5), and the curve's peak of 1 times yOffset adds 2 in height.
    EXPECT_LT(Distance(item->Position(), {2, 2, 0.5f}), 0.1f);
    Seconds(0.6f);
    EXPECT_EQ(item->Parent(), slot.Get());
    EXPECT_EQ(item->Position(), Vec3(4, 0, 1));
    EXPECT_EQ(orphan->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(landings, 4);
}

TEST_F(Effects, ShowAnimationsPlayWhenSwitchedOnAndStopWhenSwitchedOff) {
    using Reading = float (*)(SceneObject&);
    const Reading scale = [](SceneObject& object) { return object.LocalScale().x; };
    const Reading height = [](SceneObject& object) { return object.LocalPosition().y; };
    const Reading alpha = [](SceneObject& object) { return object.Find<CanvasGroup>()->alpha; };
    // Divided by 100 so that the tolerance of 0.04 suits it too; there it means 4 degrees.
    const Reading yaw = [](SceneObject& object) { return EulerAngles(object.LocalRotation()).y / 100; };
    const Reading slide = [](SceneObject& object) { return object.Find<RectTransform>()->AnchoredPosition().x; };

    // What is read after a second and a half, and after the object has then been off for a while.
    const std::tuple<const char*, Reading, float, float> cases[] = {
        {"ZoomAnimation: {delay: 1, ease: Linear}", scale, 0.5f, 0},
        {"ZoomAnimation: {autoHide: true, autoHideDelay: 0.25, hideEase: Linear}", scale, 0.75f, 0},
        {"ZoomAnimation: {loop: true, delay: 9, ease: Linear}", scale, 0.5f, 0},
        {"ZoomAnimation: {playOnEnable: false}", scale, 1, 1},
        {"ZoomPunchAnimation: {punch: 1, duration: 1.2, looped: true}", scale, 2, 1},
        {"LocalMoveAnimation: {startPosition: 1, positionDelta: 2, moveTime: 1}", height, 3, 1},
        {"LoopedLocalMoveAnimation: {positionDelta: 2, moveTime: 1, ease: Linear}", height, 1, 1},
        {"CanvasGroup, AlphaAnimation: {canvasGroup: ., duration: 1.2, loop: true, easing: Linear}", alpha, 0.75f, 0},
        {"RotateAnimation: {endRotate: [0, 100, 0], duration: 3, ease: Linear}", yaw, 0.5f, 0.5f},
        {"RectTransform: {offset: [2, 0]}, RectTransformMoveAnimation: {startAnchoredPosition: 9, duration: 1}", slide,
         2, 9}};
    // At 1.5 seconds a zoom with delay 1 is half done. The one that hides itself has grown for 1
    // second, waited 0.25 and shrunk for 0.25, which leaves 0.75. The looped zoom shows 0.5
    // despite its delay of 9, so a loop does not wait. Alpha is 0.3 / 1.2 into its way back, also
    // 0.75. Once off, most go back to their start value, but LoopedLocalMoveAnimation and
    // RotateAnimation stay where they stopped.
    for (const auto& [components, read, whileOn, whileOff] : cases) {
        const Ref<SceneObject> object = With(components);
        Seconds(1.5f);
        EXPECT_NEAR(read(*object), whileOn, 0.04f) << components;
        object->SetActive(false);
        Seconds(0.3f);
        EXPECT_NEAR(read(*object), whileOff, 0.04f) << components;
    }
}

}  // namespace
}  // namespace Vormex
