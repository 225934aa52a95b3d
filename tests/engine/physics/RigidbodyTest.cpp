/*
 * Moves a capsule body through a small scene and checks where it ends up against walls, on a
 * turning parent, while frozen and under gravity. Most tests set a velocity before every frame and
 * compare the final position with one worked out from the wall faces and the body's radius of 0.5.
 * The last test casts rays through the same scene.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

/// A thin wall of two flush halves along z = 2, a side wall at x = 6, and a sunken door across the way at x = 1.
class Bodies : public Testing::RunTest {
protected:
    // Left and Right meet at x = 2, and their front faces lie at 2.05 - 0.05 = 2. The door's
    // height is scaled to 2 * 0.01 = 0.02, so it lies almost flat on the floor, whose top is at 0.
    Bodies() {
        location = LoadScene(R"(
            children:
              - {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {layer: Wall, size: [40, 1, 40]}]}
              - {name: Left, position: [-2, 1, 2.05], components: [BoxCollider: {layer: Wall, size: [8, 2, 0.1]}]}
              - {name: Right, position: [6, 1, 2.05], components: [BoxCollider: {layer: Wall, size: [8, 2, 0.1]}]}
              - {name: Side, position: [6.5, 0.2, 0], components: [BoxCollider: {layer: Obstacle, size: [1, 0.8, 9]}]}
              - name: Door
                position: [1, 0, 0]
                scale: [1, 0.01, 1]
                components: [BoxCollider: {layer: Wall, center: [0, 1, 0], size: [0.5, 2, 9]}]
              - name: Hero
                components:
                  - CapsuleCollider: {layer: Player, center: [0, 1, 0]}
                  - Rigidbody: {useGravity: false})");
        hero = Named("Hero");
        body = The<Rigidbody>();
    }

    // Sets the velocity anew in each frame, so that whatever a contact does to it does not carry
    // over into the next.
    void Walk(const Vec3& velocity, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) {
            body->velocity = velocity;
            Frames();
        }
    }

    Ref<SceneObject> location;
    Ref<SceneObject> hero;
    Ref<Rigidbody> body;
};

TEST_F(Bodies, SlideAlongWallsWithoutCatchingOrTunnelling) {
    for (const float rate : {10.0f, 60.0f, 144.0f}) {
        frameSeconds = 1 / rate;
        // Already touching the wall, as 1.5 + 0.5 = 2. The whole walk presses against it, over the
        // door and across the seam.
        hero->SetPosition({0, 0, 1.5f});
        Walk({4, 0, 4}, 1);
        EXPECT_LT(Distance(hero->Position(), {4, 0, 1.5f}), 0.03f) << rate;
        // At 10 frames a second this is a step of 8 units towards a wall 0.1 thick. The side wall
        // stops the body at 6 - 0.5 = 5.5.
        Walk({80, 0, 80}, 1);
        EXPECT_LT(Distance(hero->Position(), {5.5f, 0, 1.5f}), 0.01f) << rate;
        EXPECT_EQ(hero->Position().y, 0);
    }
}

TEST_F(Bodies, CoverTheSameDistanceInEveryFrame) {
    frameSeconds = 1.0f / 144;
    for (int frame = 1; frame <= 30; ++frame) {
        Walk({0, 0, -6}, frameSeconds);
        EXPECT_NEAR(hero->Position().z, -6 * frameSeconds * frame, 1e-4f);
    }
}

TEST_F(Bodies, AreCarriedByTheirParentAndLeftAloneWhileFrozen) {
    hero->SetPosition({4, 0, 1.5f});
    // The body has no velocity of its own, so only the parent moves it. A quarter turn takes (4,
    // 0, 1.5) to (1.5, 0, -4).
    for (int degrees = 1; degrees <= 90; ++degrees) {
        location->SetLocalRotation(Euler({0, degrees, 0}));
        Frames();
    }
    EXPECT_LT(Distance(hero->Position(), {1.5f, 0, -4}), 0.01f);

    body->constraints = Constraints::FreezeAll;
    // Inside the side wall, which starts at x = 6. While frozen the body is neither moved by its
    // velocity nor pushed out. Once unfrozen it comes out to 5.5 even at zero velocity.
    hero->SetLocalPosition({6.2f, 0, 0});
    Walk({1, 0, 0}, 0.5f);
    EXPECT_EQ(hero->LocalPosition(), Vec3(6.2f, 0, 0));
    body->constraints = Constraints::FreezeRotation;
    Walk({0, 0, 0}, 0.1f);
    EXPECT_LT(Distance(hero->LocalPosition(), {5.5f, 0, 0}), 0.01f);
}

TEST_F(Bodies, DoNotSqueezeThroughAGapNarrowerThanThemselves) {
    // Moves the half's left edge to 2.9, which leaves a gap of 0.9 for a body 1 across. The body
    // heads for its middle.
    Named("Right")->SetPosition({6.9f, 1, 2.05f});
    hero->SetPosition({2.45f, 0, 0});
    Walk({0, 0, 9}, 2);
    EXPECT_LT(hero->Position().z, 2);
}

TEST_F(Bodies, FallOntoTheFloorWithGravity) {
    body->useGravity = true;
    hero->SetPosition({-2, 3, 0});
    Seconds(2);
    EXPECT_LT(Distance(hero->Position(), {-2, 0, 0}), 0.01f);
}

TEST_F(Bodies, RaysStopAtSolidsOfTheirLayers) {
    LayerMask walls;
    walls.Add(*PhysicsSettings::Get().FindLayer("Wall"));
    const Vec3 muzzle{0, 0.5f, 0};
    EXPECT_TRUE(Physics::Raycast(muzzle, Axis::Forward, 30, walls));
    // The wall's face is 2 away, so a ray of 1.9 falls short.
    EXPECT_FALSE(Physics::Raycast(muzzle, Axis::Forward, 1.9f, walls));
    // The ray at height 0.5 passes over the flattened door, and the side wall is on a layer
    // outside the mask.
    EXPECT_FALSE(Physics::Raycast(muzzle, Axis::Right, 30, walls));
    EXPECT_FALSE(Physics::Raycast(muzzle, Vec3(0), 30, walls));
    // Starts in the middle of the wall and points out of it: the solid that a ray starts in does
    // not count as a hit.
    EXPECT_FALSE(Physics::Raycast({0, 1, 2.05f}, -Axis::Forward, 5, walls));
    // The ray ends at (3, 0, 0), exactly on top of the floor, which is on the Wall layer. Touching
    // it at the very end must not count.
    EXPECT_FALSE(Physics::Raycast(muzzle, {3, -0.5f, 0}, Length({3, -0.5f, 0}), walls)) << "aimed at an enemy's feet";
    Named("Door")->SetLocalScale(1);
    EXPECT_TRUE(Physics::Raycast(muzzle, Axis::Right, 30, walls));
}

}  // namespace
}  // namespace Engine
