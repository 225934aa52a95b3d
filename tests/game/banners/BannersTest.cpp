/*
 * Shows the banners of a quiet level and checks them at chosen moments: how opaque they are, what
 * they say, where they stand on the screen and when they go. Most tests trigger a banner through
 * its view or the battle's start signal, let game time pass and then look at the objects in the
 * scene. The times are picked just before or after a change, so altering the length of an
 * animation means altering them too. Damage numbers are also measured against the hero's own
 * outline in pixels.
 */
#include "game/banners/Banners.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenery/CameraRef.h"
#include "game/banners/DamageTextAnimation.h"
#include "game/banners/RoomClearedInfoView.h"
#include "game/banners/ScreenColorView.h"
#include "game/battle/BattleManager.h"
#include "tests/support/QuietLevelTest.h"

namespace Testing {
namespace {

using BannersTest = QuietLevelTest;

/// 0 while the object is switched off.
float Opacity(Ref<SceneObject> object) {
    return object->IsActiveInHierarchy() ? object->Find<CanvasGroup>()->alpha : 0;
}

TEST_F(BannersTest, ASecondBattleShowsItsBannerFromTheBeginning) {
    const auto view = PartOf<BattleStartedInfoView>("View");
    const auto startBattle = [] { The<BattleManager>()->started.Dispatch(); };
    EXPECT_EQ(Opacity(view), 0);

    startBattle();
    // At 1.4 seconds the banner is fading out. After the restart it is fully opaque at 1.2 and
    // gone at 1.7, whereas one that had simply carried on would have vanished before the second
    // check.
    Seconds(1.4f);
    EXPECT_THAT(Opacity(view), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    startBattle();
    Seconds(1.2f);
    EXPECT_EQ(Opacity(view), 1);
    Seconds(0.5f);
    EXPECT_FALSE(view->IsActiveSelf());
}

// The 2 seconds asked for do not include the fade: at 1.9 the banner is still fully opaque, and by
// 2.4 it is off.
TEST_F(BannersTest, ASpecialRoomIsNamedForAsLongAsAsked) {
    const auto view = PartOf<SpecialRoomAppearedView>("View");
    The<SpecialRoomAppearedView>()->ShowRoomAppeared(The<RoomsManager>()->currentRoomConfig(), 2);
    Seconds(1.9f);
    EXPECT_EQ(TextOf(view), "Hall Appeared");
    EXPECT_EQ(Opacity(view), 1);
    Seconds(0.5f);
    EXPECT_FALSE(view->IsActiveSelf());
}

TEST_F(BannersTest, AClearedRoomPaysPieceByPieceAndIsPaidUpWhenItsBannerGoes) {
    const auto banner = The<RoomClearedInfoView>();
    // The gems outlast the single coin; with nothing to pay the banner still comes and goes.
    for (const auto& [coins, gems] : {std::pair(47, 3), {1, 25}, {0, 0}}) {
        SCOPED_TRACE(coins);
        // Balances and dispatch counts keep growing from case to case, so each case compares with
        // the values it started from.
        const int coinsBefore = Coins();
        const int gemsBefore = Gems();
        const int payments = Resolve<SoftCurrencyModel>()->earned.dispatchCount();
        const int hides = banner->onHide.dispatchCount();
        banner->SetReward(coins, gems);
        banner->Show();
        Seconds(0.3f);
        EXPECT_EQ(TextOf(PartOf<RoomClearedInfoView>("CoinReward")), std::to_string(coins));
        EXPECT_EQ(TextOf(PartOf<RoomClearedInfoView>("GemReward")), std::to_string(gems));
        // The banner already names the full reward, but no coin has been paid yet.
        EXPECT_EQ(Coins(), coinsBefore);

        ASSERT_TRUE(RunUntil([&] { return banner->onHide.dispatchCount() > hides; }));
        EXPECT_EQ(Coins(), coinsBefore + coins);
        // Compares two truths: 47 coins must arrive in more than one payment, while 1 or 0 must
        // not.
        EXPECT_EQ(Resolve<SoftCurrencyModel>()->earned.dispatchCount() - payments > 1, coins > 1);
        EXPECT_FALSE(PartOf<RoomClearedInfoView>("View")->IsActiveSelf());
        // The gems are checked only after a further wait, as they need not all have arrived when
        // the banner hides. The same wait shows that it does not hide a second time.
        Seconds(2);
        EXPECT_EQ(Gems(), gemsBefore + gems);
        EXPECT_EQ(banner->onHide.dispatchCount(), hides + 1);
    }
}

TEST_F(BannersTest, ADamageNumberRisesFromItsPlaceAndComesBackWhite) {
    const auto showing = [] { return All<IconLabelDataPanelPoolItem>(Inactive::Skipped); };
    // Well clear of the hero, on the screen above him.
    const Vec3 place = The<PlayerView>()->GetObject()->Position() + Vec3(0, 1, 6);
    // The player's own damage is red. Once the number has gone, its label must be white again, or
    // the next use of the same item would inherit the colour.
    The<DamageTextAnimation>()->DamagePlayer(-12, place);
    const auto number = showing().at(0);
    const Vec2 start = CenterOf(number->GetObject());
    EXPECT_LT(glm::distance(start, Vec2(The<CameraRef>()->cam()->WorldToScreen(place))), 1);
    EXPECT_EQ(number->txtLabel()->text, "-12");
    EXPECT_EQ(number->txtLabel()->color, Colors::Red);

    Seconds(0.3f);
    // The rise is measured from where the number first stood: 50 pixels after 0.3 seconds. By 0.8
    // it is no longer showing.
    EXPECT_NEAR(CenterOf(number->GetObject()).y - start.y, 50, 0.5f);
    Seconds(0.5f);
    EXPECT_TRUE(showing().empty());
    EXPECT_EQ(number->txtLabel()->color, Colors::White);
}

/// Where the player looks for the hero on the screen, in pixels: his body, and his health and its number over his head.
Rect HeroOnScreen(const PlayerView& hero, const Camera& camera) {
    constexpr float Height = 2;
    constexpr float HalfWidth = 0.5f;
    std::vector<Vec3> points;
    for (const float up : {0.0f, Height}) {
        for (const float side : {-HalfWidth, HalfWidth})
            points.push_back(hero.GetObject()->Position() + Axis::Up * up + Axis::Right * side);
    }
    for (const char* part : {"HealthAmount", "HealthBar"}) {
        const Ref<SceneObject> object = hero.GetObject()->FindDescendant(part);
        const Rect rect = RectTransform::LocalRectOf(*object);
        for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
            points.push_back(object->TransformPoint(Vec3(corner, 0)));
    }
    // Starts from a real point, because an empty box at zero would stretch the result to the
    // corner of the screen.
    Rect box{Vec2(camera.WorldToScreen(points[0])), Vec2(camera.WorldToScreen(points[0]))};
    for (const Vec3& point : points) {
        box.min = glm::min(box.min, Vec2(camera.WorldToScreen(point)));
        box.max = glm::max(box.max, Vec2(camera.WorldToScreen(point)));
    }
    return box;
}

TEST_F(BannersTest, ANumberNeverCoversTheHeroNorHisHealthAndStandsNoTallerThanHe) {
    const Ref<PlayerView> hero = The<PlayerView>();
    const Ref<Camera> camera = The<CameraRef>()->cam();
    const Ref<DamageTextAnimation> numbers = The<DamageTextAnimation>();
    // Beside both walls, where a number has room on one side only, and in the middle.
    for (const float x : {-5.0f, 0.0f, 5.0f}) {
        hero->GetObject()->SetPosition({x, 0, 0});
        Seconds(3);
        // Read after the wait, so that the numbers are placed by where the hero really stands.
        const Vec3 feet = hero->GetObject()->Position();
        // His own number, where the game shows it; an enemy's by his side, and one on the number of his health.
        for (const auto& show : std::vector<std::function<void()>>{
                 [&] { numbers->DamagePlayer(-15, feet + Axis::Up * 1.5f); },
                 [&] { numbers->Damage(-1234, feet + Vec3(0.8f, 1, 0.3f)); },
                 [&] { numbers->Damage(-12, feet + Axis::Up * 3.9f); },
             }) {
            show();
            // Relies on a single number showing at a time, which the pause at the end of each
            // round provides.
            const Ref<IconLabelDataPanelPoolItem> number = All<IconLabelDataPanelPoolItem>(Inactive::Skipped).at(0);
            // While it pops in and rises, before it fades.
            for (int frame = 0; frame * Time::Step < 0.25f; ++frame) {
                const Rect place = RectTransform::WorldRectOf(*number->GetObject());
                const Rect him = HeroOnScreen(*hero, *camera);
                // Two rectangles overlap only if they share some length on both axes, so one axis
                // at zero or below is enough to keep them apart.
                const Vec2 shared = Overlap(place, him).Size();
                EXPECT_TRUE(shared.x <= 0 || shared.y <= 0) << "at x " << x << ", " << shared.x << " by " << shared.y;
                EXPECT_GE(place.min.x, 0);
                EXPECT_LE(place.max.x, Screen::Size().x);
                // Near him all the same: not thrown off to where nobody looks.
                EXPECT_LT(std::max(him.min.x - place.max.x, place.min.x - him.max.x), him.Size().x);
                // The second column of the matrix is the vertical axis, so its length is the
                // current scale. Multiplied by the font size, it gives the height of the letters
                // at this moment of the pop.
                const float letters =
                    glm::length(Vec3(number->GetObject()->WorldMatrix()[1])) * number->txtLabel()->style.size;
                // Uses the same height of 2 as the hero's outline; the two must change together.
                const float body = camera->WorldToScreen(feet + Axis::Up * 2.0f).y - camera->WorldToScreen(feet).y;
                EXPECT_LT(letters, body) << "at x " << x;
                Frames(1);
            }
            // With the 0.25 seconds already watched, this outlasts the number, so the next round
            // finds only its own.
            Seconds(0.6f);
        }
    }
}

TEST_F(BannersTest, ALoopOfFlashesFillsItsTimeWithWholeFlashes) {
    const auto flash = PartOf<ScreenColorView>("Flash");
    The<ScreenColorView>()->EffectLoop(1);
    // This is 0.15 seconds into the second flash. The loop was asked for 1 second but finishes the
    // flash it has begun, at about 1.3, so the object is off by 1.35.
    Seconds(0.65f + 0.15f);
    EXPECT_NEAR(Opacity(flash), 0.75f, 0.06f);
    Seconds(0.55f);
    EXPECT_FALSE(flash->IsActiveSelf());
}

TEST_F(BannersTest, TouchesPassThroughThemAll) {
    StartLevel();
    The<BattleManager>()->started.Dispatch();
    The<SpecialRoomAppearedView>()->ShowRoomAppeared(The<RoomsManager>()->currentRoomConfig(), 2);
    The<RoomClearedInfoView>()->Show();
    The<ScreenColorView>()->EffectOnce();
    The<DamageTextAnimation>()->Damage(5, Vec3(0));
    // Lets the banners appear first, since the search below skips inactive objects.
    Seconds(0.3f);
    for (const auto& graphic : Named("Banners")->FindAllInChildren<Graphic>(Inactive::Skipped)) {
        EXPECT_FALSE(CanTouch(graphic->GetObject())) << graphic->GetObject()->name;
    }
    // The counterpart to the loop: it shows that a touch does reach something while the banners
    // are up.
    EXPECT_TRUE(CanTouch(Named("Joystick")));
}

}  // namespace
}  // namespace Testing
