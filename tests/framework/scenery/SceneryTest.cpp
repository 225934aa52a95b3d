/*
 * Spawns one scenery component at a time in a small scene with a tilted camera and a canvas, lets
 * simulated time or frames pass, and compares the resulting transform, width or rectangle. The
 * component is driven either by a direct call, such as Punch, Shake or Magnet, or just by where
 * the camera and the object stand.
 */
#include "framework/scenery/Billboard.h"
#include "framework/scenery/CameraTargetRef.h"
#include "framework/scenery/CanvasWorldPositionLinker.h"
#include "framework/scenery/OutlineCameraDistanceWidth.h"
#include "framework/scenery/RotatePuncher.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

class Scenery : public Testing::RunTest {
protected:
    Scenery() {
        LoadScene(R"(
            children:
              - {name: Camera, rotation: [55, 0, 0], bind: [CameraRef], components: [Camera, CameraRef]}
              - {name: Screen, components: [Canvas]})");
    }
};

TEST_F(Scenery, PulsesAddUpToTheLimitOnTheChosenAxesAndDieDown) {
    const Ref<SceneObject> object = Spawn(R"(
        components:
          - Pulser: {selfTarget: true, zoomDelta: 0.2, maxScale: 1.5, zoomOutSpeed: 1, customAxis: true,
                     scaleAxis: [1, 0, 1]})");
    for (int i = 0; i < 3; ++i) The<Pulser>()->Punch();
    // Three punches would give 1 + 3 * 0.2 = 1.6, which the limit cuts to 1.5; y has a zero in
    // scaleAxis and stays at 1.
    EXPECT_EQ(object->LocalScale(), Vec3(1.5f, 1, 1.5f));
    Seconds(0.25f);
    // At speed 1, a quarter of a second takes 0.25 off 1.5. Another 0.3 would lead to 0.95, but
    // the scale stops at 1.
    EXPECT_NEAR(object->LocalScale().x, 1.25, 1e-4);
    Seconds(0.3f);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(Scenery, RotatePunchesAlternate) {
    const Ref<SceneObject> object =
        Spawn("components: [RotatePuncher: {selfTarget: true, rotateDelta: 20, rotateDuration: 0.2}]");
    // Angles read back between 0 and 360, so a turn of -20 shows as 340. The wait of 0.3 outlasts
    // the 0.2 of the punch.
    for (const float expected : {340.0f, 20.0f, 340.0f}) {
        The<RotatePuncher>()->Punch();
        Seconds(0.3f);
        EXPECT_NEAR(EulerAngles(object->Rotation()).z, expected, 0.01);
    }
}

TEST_F(Scenery, OverlappingShakesEndAtTheRestingPlace) {
    const Ref<SceneObject> target = Spawn("{position: [1, 2, 3], components: [CameraTargetRef]}");
    for (int i = 0; i < 2; ++i) {
        // The second shake begins while the target is still displaced; taking that place for the
        // resting one would leave it off [1, 2, 3] at the end.
        The<CameraTargetRef>()->Shake(1, 0.5f);
        Seconds(0.1f);
        EXPECT_NE(target->LocalPosition(), Vec3(1, 2, 3));
    }
    Seconds(0.5f);
    EXPECT_EQ(target->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(Scenery, ABillboardFacesTheCameraOnceOrAlways) {
    const Ref<SceneObject> once = Spawn("components: [Billboard]");
    const Ref<SceneObject> always = Spawn("components: [Billboard: {actualizeInUpdate: true, updateType: LateFrame}]");
    // The camera turns only after both were spawned, so 55 is the tilt at spawning and 30 the
    // current one.
    Named("Camera")->SetRotation(Euler({30, 0, 0}));
    Frames();
    EXPECT_NEAR(EulerAngles(once->Rotation()).x, 55, 0.01);
    EXPECT_NEAR(EulerAngles(always->Rotation()).x, 30, 0.01);
}

TEST_F(Scenery, AnOutlineThinsWithDistance) {
    const Ref<SceneObject> object =
        Spawn("components: [Outline, OutlineCameraDistanceWidth: {maxWidth: 2, minMaxCameraDistance: [5, 15]}]");
    // Width falls evenly from 2 at distance 5 to 0 at 15, so 10 gives 1; 3 and 20 lie outside the
    // range and are clamped.
    for (const auto& [distance, width] : {std::pair{3.0f, 2.0f}, {10, 1}, {20, 0}}) {
        object->SetPosition(Axis::Forward * distance);
        Frames();
        EXPECT_FLOAT_EQ(The<Outline>()->width, width);
    }
}

TEST_F(Scenery, APinnedRectangleGetsItsOwnAnchorsBackEvenAfterASecondPin) {
    const Ref<RectTransform> rect =
        Spawn("components: [RectTransform: {anchor: TopLeft}, CanvasWorldPositionLinker]", Named("Screen"))
            ->Find<RectTransform>();
    for (const float distance : {5.0f, 10.0f}) {
        // A point straight ahead of the camera falls on the middle of the screen, hence 0.5. The
        // second pin starts from these changed anchors and must not remember them as the
        // rectangle's own.
        The<CanvasWorldPositionLinker>()->Magnet(Named("Camera")->Forward() * distance);
        Frames();
        EXPECT_NEAR(rect->AnchorMin().y, 0.5, 1e-4);
    }
    // Deactivating the object ends the pin and brings back TopLeft, which is (0, 1).
    rect->GetObject()->SetActive(false);
    EXPECT_EQ(rect->AnchorMin(), Vec2(0, 1));
}

TEST_F(Scenery, ASafePanelKeepsClearOfTheNotch) {
    // The second pair is the upper corner, not a size: the panel must end at 900.
    Run::Current().display.safeArea = Rect{{0, 24}, {540, 900}};
    const Ref<SceneObject> panel = Spawn("template: templates/ui/safe_area", Named("Screen"));
    Frames();
    const Rect covered = panel->Find<RectTransform>()->WorldRect();
    EXPECT_NEAR(covered.min.y, 24, 0.01);
    EXPECT_NEAR(covered.max.y, 900, 0.01);
}

}  // namespace
}  // namespace Vormex
