/*
 * Launches the game on its shipped data and follows the loading bar, the wait for the SDK and the
 * change of scenes. Tests of the loading itself call Launch and step through the frames, while
 * those that need a running game call Boot.
 */
#include "engine/device/PondrelSdk.h"
#include "framework/balance/UpgradesController.h"
#include "framework/loading/LoadingScreen.h"
#include "framework/wallet/CurrencyDisplay.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/Game.h"
#include "tests/support/GameTest.h"

namespace GameCore {
namespace {

using Booting = Testing::GameTest;

bool InGameScene() {
    return Run::Get<Scenes>().Current()->name == "GameScene";
}

TEST_F(Booting, TheShippedDataPassesItsChecks) {
    EXPECT_NO_THROW(Run::Get<Assets>().CheckAll());
}

TEST_F(Booting, ServicesThatNothingInjectsYetAreBoundToo) {
    Boot();
    EXPECT_TRUE(Resolve<TicketCurrencyModel>());
    EXPECT_TRUE(Resolve<UpgradesController>());
}

TEST_F(Booting, OneBarRisesToFullAndTheGameIsPlayableWithinThreeSeconds) {
    Launch();
    std::vector<float> bar;
    ASSERT_TRUE(RunUntil(
        [&] {
            bar.push_back(The<LoadingScreen>()->GetObject()->FindInChildren<Slider>()->Value());
            if (!InGameScene()) return false;
            // While the loader covers the game scene the button must refuse touches, and it must
            // accept them as soon as the loader is gone.
            EXPECT_EQ(Testing::CanTouch(Named("SettingsButton")), !SceneChanger::instance().loaderShown());
            return !SceneChanger::instance().loaderShown();
        },
        3));
    // Equal neighbours count as sorted, so the bar may pause but not fall back.
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_EQ(bar.front(), 0);
    EXPECT_EQ(bar.back(), 100);
    for (const char* counter : {"Coins/Amount", "Gems/Amount"}) {
        EXPECT_EQ(Named("TopBar")->FindChild(counter)->Find<Text>()->text, "0");
    }
}

TEST_F(Booting, ASilentSdkHoldsTheBarAtHalfForEightSecondsAtMost) {
    Run::Get<PondrelSdk>().SetInitializationTime(1000);
    Launch();
    // At 7.9 seconds the bar still waits at 50; the scene must then come within one more second.
    Seconds(7.9f);
    EXPECT_EQ(The<Slider>()->Value(), 50);
    EXPECT_TRUE(RunUntil(InGameScene, 1));
}

TEST_F(Booting, AnSdkThatIsReadyIsNotWaitedFor) {
    Run::Get<PondrelSdk>().SetInitializationTime(0);
    Launch();
    EXPECT_TRUE(RunUntil(InGameScene, 0.7f));
}

TEST_F(Booting, TheGameSceneReloadsBehindABarThatBlocksTouches) {
    Boot();
    const Ref<SceneObject> oldScene = Run::Get<Scenes>().Current();
    SceneChanger::instance().ChangeWithScreen("GameScene");
    Frames(5);
    // Both scenes are named GameScene, so the reference tells them apart: it holds while the old
    // scene lives and turns false once that is destroyed.
    ASSERT_TRUE(oldScene);
    EXPECT_FALSE(Testing::CanTouch(Named("SettingsButton")));
    AwaitLoadedScene();
    EXPECT_FALSE(oldScene);
    EXPECT_TRUE(Testing::CanTouch(Named("SettingsButton")));
}

}  // namespace
}  // namespace GameCore
