/*
 * Checks where a camera rig puts its eye as virtual cameras compete, blend and follow a target.
 * The fixture's main camera follows the hero's target, and a door camera, inactive at first, takes
 * over when switched on. The tests change these between frames and measure how far the eye is from
 * a position worked out by hand.
 */
#include "engine/render/CameraRig.h"

#include "engine/render/Camera.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

class Cameras : public Testing::RunTest {
protected:
    // Low stands at x = 99 with a lower priority, so any share it had in the view would show at
    // once.
    Cameras() {
        LoadScene(R"(
            children:
              - {name: Eye, components: [Camera: {fieldOfView: 90}, CameraRig: {target: $Target}]}
              - {name: Hero, children: [{name: Target, position: [0, 1, 0]}]}
              - {name: Room, rotation: [0, 90, 0]}
              - {name: Main, components: [VirtualCamera: {followRigTarget: true, blendTime: 1, shakeScale: 0.5}]}
              - name: Door
                active: false
                position: [20, 1, -10]
                components: [VirtualCamera: {blendTime: 1, blendOutTime: 0.5}]
              - {name: Low, position: [99, 0, 0], components: [VirtualCamera: {priority: -1}]})");
    }

    static float Off(Vec3 expected) { return Distance(Named("Eye")->Position(), expected); }
    static Ref<VirtualCamera> Main() { return Named("Main")->Find<VirtualCamera>(); }
};

TEST_F(Cameras, ShowTheSameWidthOnAnyScreenFromTheMomentTheyAreBuilt) {
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(600, 800)}) {
        Run::Current().display.size = size;
        // The eye is at (0, 1, -10) before any frame has run. With 90 degrees across, half the
        // width at depth 10 is 10 units, so x = 10 is the right edge. The point is 5 above the
        // eye, a quarter of the width: at 540 by 960 that is 480 + 135 = 615.
        EXPECT_LT(Distance(Camera::Main()->WorldToScreen({10, 6, 0}), {size.x, size.y / 2 + size.x / 4, 10}), 0.01);
    }
    Named("Eye")->SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Cameras, CutOnTheFirstFrameThenBlendWithoutAJumpWhenInterrupted) {
    Named("Door")->SetActive(true);
    Frames();
    EXPECT_LT(Off({20, 1, -10}), 1e-3);
    Named("Door")->SetActive(false);
    // Half of the door's blendOutTime, so the eye is halfway from x = 20 to 0.
    Frames(15);
    EXPECT_LT(Off({10, 1, -10}), 1e-3);
    Named("Door")->SetActive(true);
    for (int frame = 0; frame < 140; ++frame) {
        // Destroyed, not just switched off, so the blend must go on without the camera it came
        // from. A cut would move the eye by up to 20 in one frame, far over the limit of 1.1.
        if (frame == 70) Destroy(Named("Door"));
        const Vec3 before = Named("Eye")->Position();
        Frames();
        ASSERT_LT(Off(before), 1.1) << frame;
    }
    EXPECT_LT(Off({0, 1, -10}), 1e-3);
}

TEST_F(Cameras, FollowByWeightsWithinLimitsAlongTheAnchorsAxes) {
    Main()->anchor = Named("Room");
    Main()->followWeights = {0.5f, 0, 1};
    Main()->maxLimits = {9, 9, 3};
    Named("Hero")->SetPosition({8, 0, 4});
    Frames();
    // Along the turned room's axes the target is at (-4, 1, 8). The weights make that (-2, 0, 8),
    // and the limit cuts the 8 to 3. Turned back it is (3, 0, 2), with the camera 10 behind.
    EXPECT_LT(Off({3, 0, 2 - 10}), 1e-3);
}

TEST_F(Cameras, DampTheFollowingButNotTheShake) {
    Main()->damping = 0.5f;
    Frames();
    Named("Hero")->SetPosition({0, 0, 10});
    Frames(29);
    Named("Target")->SetLocalPosition({2, 1, 0});
    Frames();
    // The hero's move is damped: after 30 frames 1/e of its 10 units is still to go. The target's
    // own shift of 2 counts as shake, so it arrives at once, scaled by 0.5 to 1.
    EXPECT_LT(Off({1, 1, -10 / std::exp(1.0f)}), 1e-3);
}

}  // namespace
}  // namespace Engine
