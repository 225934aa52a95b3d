/*
 * Covers the way from one scene to the next: the loading bar and its signals, the percent text,
 * changes without a canvas and the render scale that reacts to the frame rate. Most tests load a
 * scene with a GameSceneItem first, because the SceneChanger works with the item of the current
 * scene. The changer outlives the scenes, so several cases check what it does once that item is
 * gone.
 */
#include "framework/loading/LoadingSettings.h"
#include "framework/loading/SceneChanger.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using testing::ElementsAre;

class Loading : public Testing::RunTest {
protected:
    void LoadSceneWithItem() { LoadScene("components: [Canvas, CanvasRef, GameSceneItem]"); }
    static std::string Percent() { return Named("Percent")->Find<Text>()->text; }
};

TEST_F(Loading, ANewSceneCarriesTheBarOnAndAnnouncesEachPhase) {
    SceneChanger& changer = SceneChanger::instance();
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        // The text pointer is captured by value because the returned closure outlives this call.
        // The changer and the list are locals of the test and are read when the signal is raised.
        return [&, what] { heard.push_back(fmt::format("{} {} {}", what, Percent(), changer.loaderShown())); };
    };
    changer.onLoaderShown.On(&listener, note("shown"));
    changer.onLoaderHideStarted.On(&listener, note("hiding"));
    changer.onLoaderHiden.On(&listener, note("hidden"));

    LoadSceneWithItem();
    // Just before the hide ends the loader still counts as shown; 0.1 s later it is gone. This
    // holds the hide to about half a second after the post loading time.
    Seconds(LoadingSettings::data()->postLoadingDuration + 0.45f);
    EXPECT_TRUE(changer.loaderShown());
    Seconds(0.1f);
    const std::string shown = fmt::format("shown {}% true", LoadingSettings::data()->preLoadingAmount);
    EXPECT_THAT(heard, ElementsAre(shown, "hiding 100% true", "hidden 100% false"));
    EXPECT_FALSE(The<PostLoadingScreen>()->GetObject()->IsActiveSelf());
}

TEST_F(Loading, ANewFillReplacesTheRunningOne) {
    const Ref<PreLoadingScreen> screen = Spawn("template: templates/ui/pre_loading_screen")->Find<PreLoadingScreen>();
    std::vector<std::string> completed;
    screen->Show(50, 5, true, [&] { completed.push_back("slow"); });
    Seconds(1);
    screen->Show(79.9f, 1, false, [&] { completed.push_back("quick"); });
    Seconds(0.5f);
    // The second fill starts from where the first one stood: 10 after one of its five seconds.
    // Halfway to 79.9 is 44.95, and the text cuts the fraction off.
    EXPECT_EQ(Percent(), "44%");
    Seconds(5);
    EXPECT_EQ(Percent(), "79%");
    // The callback of the replaced fill must never run, even after its own five seconds have
    // passed.
    EXPECT_THAT(completed, ElementsAre("quick"));
}

TEST_F(Loading, TheChangerLeavesTheItemOfAnUnloadedSceneAlone) {
    LoadSceneWithItem();
    const Ref<SceneObject> bare = LoadScene("name: Bare");
    SceneChanger::instance().ChangeScene();
    SceneChanger::instance().Load();
    Seconds(2);
    EXPECT_FALSE(The<LoadingScreen>());
    // The reference would be empty if the changer had replaced the scene.
    EXPECT_TRUE(bare);
}

TEST_F(Loading, AChangeWithAScreenGoesAheadAtOnceWhenThereIsNoCanvasForTheScreen) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the item's scene was unloaded", [this] { LoadScene("name: Bare"); }},
        {"its canvas is gone",
         [this] {
             LoadScene("{components: [GameSceneItem], children: [{name: Ui, components: [Canvas, CanvasRef]}]}");
             Destroy(Named("Ui"));
             // The frame lets the destruction take place, so the item remains while its canvas is
             // gone.
             Frames();
         }},
    };
    // Makes the target scene known by name, as the changer loads it from the assets.
    Run::Get<Assets>().Files().AddText("scenes/Next", "name: Next");
    for (const auto& [what, leaveNoCanvas] : cases) {
        SCOPED_TRACE(what);
        LoadSceneWithItem();
        leaveNoCanvas();
        SceneChanger::instance().ChangeWithScreen("Next");
        // Two frames leave no time for a loading screen to play, so the change must not wait for
        // one.
        Frames(2);
        EXPECT_EQ(Run::Get<Scenes>().Current()->name, "Next");
    }
}

TEST_F(Loading, TheRenderScaleFollowsTheFrameRateWithinItsLimits) {
    // Each call continues from the scale the previous one left, so the order of the checks
    // matters.
    const auto scaleAfter = [&](float fps, float seconds) {
        frameSeconds = 1 / fps;
        Seconds(seconds);
        return Run::Current().display.renderScale;
    };
    LoadSceneWithItem();
    EXPECT_FLOAT_EQ(scaleAfter(20, 14), 0.85f);
    EXPECT_FLOAT_EQ(scaleAfter(20, 8), 0.8f);
    // However long the frame rate stays low, the scale stops at 0.65. At 45 frames per second it
    // holds, and at 60 it climbs back up to 1.
    EXPECT_FLOAT_EQ(scaleAfter(20, 100), 0.65f);
    EXPECT_FLOAT_EQ(scaleAfter(45, 50), 0.65f);
    EXPECT_FLOAT_EQ(scaleAfter(60, 120), 1);
}

}  // namespace
}  // namespace Vormex
