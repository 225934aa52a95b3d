/*
 * Plays the hero in a running scene with touches, keys and direct calls to his modules, then looks
 * at where he went, what his labels say and what became of the coins. The movement tests compare
 * the ground covered in a second with his own speed value, so they hold when that speed is
 * retuned. Bars and floating words are read from the text objects in the scene. Coins come from
 * the spawn manager's pool, so one object can appear more than once in a test.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "framework/animation/AnimatorLinker.h"
#include "framework/effects/MaterialBlinker.h"
#include "framework/scenery/CameraTargetRef.h"
#include "game/character/GetDamageModule.h"
#include "game/character/MagnetModule.h"
#include "game/character/MoveHint.h"
#include "game/character/ShieldModule.h"
#include "game/character/StepsModule.h"
#include "game/character/WalkerMovement.h"
#include "game/pickups/CurrencySpawnManager.h"
#include "game/weapons/BulletsDisplay.h"
#include "tests/game/character/HeroTest.h"

namespace GameCore {
namespace {

using namespace Testing;

class Hero : public HeroTest {
protected:
    static constexpr Vec2 FreeSpot{150, 500};

    float Speed() const { return hero->movement()->speed().Value(); }

    /// The ground that he covers in a second.
    Vec3 Pace() {
        // Input given just before the call gets two frames to take hold, so the measured second
        // does not include the start.
        Frames(2);
        const Vec3 start = Walked();
        Seconds(1);
        return Walked() - start;
    }

    std::string LabelOf(const std::string& name) const {
        for (const Ref<Text>& text : hero->GetObject()->FindAllInChildren<Text>()) {
            if (text->GetObject()->name == name) return text->text;
        }
        // A missing label gives an empty string, which fails the comparison in the test instead of
        // crashing it.
        return {};
    }

    static bool IsShown(const std::string& words) {
        return std::ranges::any_of(All<Text>(Inactive::Skipped), [&](const auto& text) { return text->text == words; });
    }

    static Ref<ScPlayerInteractor> Coin(Vec3 offset) {
        const Ref<ScPlayerInteractor> coin = Resolve<ScSpawnManager>()->GetCurrencyItem();
        coin->GetObject()->SetPosition(Home + offset);
        return coin;
    }
};

TEST_F(Hero, TheStickIsGrabbedAnywhereAndItsFirstMoveSwapsTheHintForTheMagazine) {
    EXPECT_FALSE(The<BulletsDisplay>()->GetObject()->IsActiveInHierarchy());
    Press(FreeSpot);
    MoveFinger(FreeSpot + Vec2(90, 0));
    EXPECT_LT(Distance(Pace(), Axis::Right * Speed()), 0.2f);
    EXPECT_GT(hero->rotateModel()->Forward().x, 0.99f);
    EXPECT_GT(hero->stepsModule()->onStepLeft.dispatchCount(), 0);
    EXPECT_GT(hero->stepsModule()->onStepRight.dispatchCount(), 0);
    const Ref<SceneObject> view = Resolve<CameraTargetRef>()->GetObject();
    // The shake may pass through the rest position in a given frame, so the test waits for a frame
    // in which the view is displaced.
    EXPECT_TRUE(RunUntil([&] { return view->LocalPosition() != Vec3(0); }, 1)) << "his steps shake the view";
    EXPECT_FALSE(The<MoveHint>()->GetObject()->IsActiveSelf());
    EXPECT_TRUE(The<BulletsDisplay>()->GetObject()->IsActiveInHierarchy());

    Lift(FreeSpot);
    EXPECT_LT(Length(Pace()), 0.01f);
}

TEST_F(Hero, KeysMoveHimAsTheCameraSeesItAndNoFasterOnADiagonal) {
    Named("FollowCamera")->SetRotation(Euler({55, 90, 0}));
    SetKey(Key::Up, true);
    SetKey(Key::Right, true);
    Frames(2);
    // With the camera turned by 90 degrees, up on the keys means +X and right means -Z. The sum is
    // normalized, so two keys together must give the speed of one.
    EXPECT_LT(Distance(Pace(), Normalized(Vec3(1, 0, -1)) * Speed()), 0.2f);
}

TEST_F(Hero, HeIsHeldUntilTheLastSenderLetsGoAndThenFollowsAThumbThatCameDownMeanwhile) {
    Object door;
    hero->movement()->DisableHandle(&door);
    hero->movement()->DisableHandle(&listener);
    // The listener still holds him after the door lets go, so the finger that comes down next must
    // not move him.
    hero->movement()->EnableHandle(&door);
    Press(FreeSpot);
    MoveFinger(FreeSpot + Vec2(90, 0));
    EXPECT_LT(Length(Pace()), 0.01f);

    hero->movement()->EnableHandle(&listener);
    // No new Press follows the release: the touch made while he was held has to steer him. The
    // finger returns to where it landed and then goes up, so the pace must be along Z.
    MoveFinger(FreeSpot);
    MoveFinger(FreeSpot + Vec2(0, 90));
    EXPECT_NEAR(Pace().z, Speed(), 0.2f);
}

TEST_F(Hero, ASecondPushTakesOverFromTheFirstAndGivesTheStickBack) {
    hero->movement()->AddForce({0, 0, 4});
    Frames(5);
    const Vec3 midway = Walked();
    hero->movement()->AddForce({2, 0, 0});
    EXPECT_TRUE(hero->movement()->blocker.isBlocked());
    Seconds(0.5f);
    // A push is a distance to cover. What was left of the first is dropped after five frames, and
    // the second adds exactly its 2 units to the place reached by then.
    EXPECT_LT(Distance(Walked(), midway + Vec3(2, 0, 0)), 0.01f);
    // The first push was cut short, and its hold on the stick must not be left behind.
    EXPECT_FALSE(hero->movement()->blocker.isBlocked());
}

TEST_F(Hero, AHitShowsOnHisBarsAndDeathTakesTheStickUntilHeIsRevived) {
    SetKey(Key::Up, true);
    HealthModule& health = *hero->healthModule();
    health.SetHealthMaxAndCurrent(100);
    hero->shieldModule()->SetShieldMaxAndCurrent(10);
    Seconds(0.5f);
    EXPECT_EQ(LabelOf("ShieldAmount"), "10/10");

    // The spare hit swallows the first 30 whole. Of the second 30 the shield takes 10 and health
    // 20, which leaves 0/10 and 80/100.
    hero->getDamageModule()->AddNoDamageHits(1);
    hero->getDamageModule()->Damage(30);
    EXPECT_TRUE(IsShown("Saved"));
    hero->getDamageModule()->Damage(30);
    EXPECT_TRUE(IsShown("-10") && IsShown("-20"));
    Seconds(0.5f);
    EXPECT_EQ(LabelOf("ShieldAmount"), "0/10");
    EXPECT_EQ(LabelOf("HealthAmount"), "80/100");
    EXPECT_EQ(hero->rotateModel()->LocalScale(), Vec3(1));

    // 79.995 out of 80 leaves a sliver of 0.005, and after the further hit of 1 he must be dead.
    // The Up key is still down, so the blocker is what keeps him in place.
    hero->getDamageModule()->Damage(79.995f);
    hero->getDamageModule()->Damage(1);
    EXPECT_TRUE(hero->movement()->blocker.isBlocked());
    EXPECT_TRUE(hero->animatorLinker()->animator()->Parameter("Dead"));
    health.Revive();
    EXPECT_FALSE(hero->movement()->blocker.isBlocked());
    EXPECT_FALSE(hero->animatorLinker()->animator()->Parameter("Dead"));
}

TEST_F(Hero, AHitFlashesHimInTranslucentWhiteForAMoment) {
    const auto flashes = [this] {
        std::vector<Color> colors;
        const Ref<MaterialBlinker> blinker = hero->GetObject()->FindDescendant("Hurt")->Find<MaterialBlinker>();
        for (const Ref<MeshRenderer>& renderer : blinker->GetAttackedRenderers()) {
            // The flash is drawn by the last material of each renderer, so its colour is the one
            // to read.
            colors.push_back(renderer->Materials().back()->color);
        }
        return colors;
    };
    // Each accepts an empty list, so without this check the two expectations below could pass with
    // no renderer at all.
    ASSERT_THAT(flashes(), testing::Not(testing::IsEmpty()));
    hero->getDamageModule()->Damage(1);
    Frames(1);
    EXPECT_THAT(flashes(), testing::Each(Color{1, 1, 1, 0.85f}));
    Seconds(0.2f);
    EXPECT_THAT(flashes(), testing::Each(Color{1, 1, 1, 0}));
}

TEST_F(Hero, TheMagnetCatchesUpWithHimAndLeavesDistantCoinsAlone) {
    const Ref<ScPlayerInteractor> near = Coin({2, 0, 0});
    const Ref<ScPlayerInteractor> far = Coin({12, 0, 0});
    Frames(2);
    SetKey(Key::Left, true);
    Seconds(1);
    // isTook is true while a coin is out of its pool, so false means that the near coin reached
    // him although he was running away from it.
    EXPECT_FALSE(near->isTook);
    EXPECT_EQ(far->GetObject()->Position(), Home + Vec3(12, 0, 0));
}

TEST_F(Hero, ACoinThatIsOutAgainWhileItsEarlierPullRunsStartsAfresh) {
    const Ref<ScPlayerInteractor> coin = Coin({80, 0, 0});
    SceneObject& object = *coin->GetObject();
    // The pull is started by hand, because at 80 units the coin is far from him and will still be
    // on its way when it is collected below.
    hero->magnetModule()->OnItemEntered(coin);
    Frames(5);
    // Collecting the coin in mid-pull puts it back in the pool. Coins are then drawn until this
    // same object comes out again.
    coin->OnInteract();
    while (!coin->isTook) Coin({12, 0, 0});
    Seconds(0.3f);
    // If the earlier pull were still running, it would drag the coin away from its new place. The
    // forward check shows that the turn it got from that pull is gone too.
    EXPECT_EQ(object.Position(), Home + Vec3(12, 0, 0));
    EXPECT_GT(object.Forward().z, 0.9999f);

    // Once it is brought near, the reused coin must still be open to a fresh pull.
    object.SetPosition(Home + Vec3(2, 0, 0));
    EXPECT_TRUE(RunUntil([&] { return !coin->isTook; }, 1));
}

}  // namespace
}  // namespace GameCore
