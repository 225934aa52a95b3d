#include "game/banners/Banners.h"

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
    Seconds(1.4f);
    EXPECT_THAT(Opacity(view), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    startBattle();
    Seconds(1.2f);
    EXPECT_EQ(Opacity(view), 1);
    Seconds(0.5f);
    EXPECT_FALSE(view->IsActiveSelf());
}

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
        const int coinsBefore = Coins();
        const int gemsBefore = Gems();
        const int payments = Resolve<SoftCurrencyModel>()->earned.dispatchCount();
        const int hides = banner->onHide.dispatchCount();
        banner->SetReward(coins, gems);
        banner->Show();
        Seconds(0.3f);
        EXPECT_EQ(TextOf(PartOf<RoomClearedInfoView>("CoinReward")), std::to_string(coins));
        EXPECT_EQ(TextOf(PartOf<RoomClearedInfoView>("GemReward")), std::to_string(gems));
        EXPECT_EQ(Coins(), coinsBefore);

        ASSERT_TRUE(RunUntil([&] { return banner->onHide.dispatchCount() > hides; }));
        EXPECT_EQ(Coins(), coinsBefore + coins);
        EXPECT_EQ(Resolve<SoftCurrencyModel>()->earned.dispatchCount() - payments > 1, coins > 1);
        EXPECT_FALSE(PartOf<RoomClearedInfoView>("View")->IsActiveSelf());
        Seconds(2);
        EXPECT_EQ(Gems(), gemsBefore + gems);
        EXPECT_EQ(banner->onHide.dispatchCount(), hides + 1);
    }
}

TEST_F(BannersTest, ADamageNumberRisesFromItsPlaceAndComesBackWhite) {
    const auto showing = [] { return All<IconLabelDataPanelPoolItem>(Inactive::Skipped); };
    const Vec3 place{2, 1, 3};
    The<DamageTextAnimation>()->DamagePlayer(-12, place);
    const auto number = showing().at(0);
    const Vec2 start = CenterOf(number->GetObject());
    EXPECT_LT(glm::distance(start, Vec2(The<CameraRef>()->cam()->WorldToScreen(place))), 1);
    EXPECT_EQ(number->txtLabel()->text, "-12");
    EXPECT_EQ(number->txtLabel()->color, Colors::Red);

    Seconds(0.3f);
    EXPECT_NEAR(CenterOf(number->GetObject()).y - start.y, 50, 0.5f);
    Seconds(0.5f);
    EXPECT_TRUE(showing().empty());
    EXPECT_EQ(number->txtLabel()->color, Colors::White);
}

TEST_F(BannersTest, ALoopOfFlashesFillsItsTimeWithWholeFlashes) {
    const auto flash = PartOf<ScreenColorView>("Flash");
    The<ScreenColorView>()->EffectLoop(1);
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
    Seconds(0.3f);
    for (const auto& graphic : Named("Banners")->FindAllInChildren<Graphic>(Inactive::Skipped)) {
        EXPECT_FALSE(CanTouch(graphic->GetObject())) << graphic->GetObject()->name;
    }
    EXPECT_TRUE(CanTouch(Named("Joystick")));
}

}  // namespace
}  // namespace Testing
