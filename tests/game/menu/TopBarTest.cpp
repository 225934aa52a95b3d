/*
 * Checks the settings, the currency counters and the icons that fly into them, from the tap to the
 * stored value. Choices and balances are compared on screen, in the services behind them and again
 * after a reboot, which has to read them back from the save. Objects are looked up anew by name
 * where a check is repeated after a reboot.
 */
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Slider.h"
#include "framework/haptics/HapticService.h"
#include "framework/wallet/CollectCurrencyPoints.h"
#include "framework/wallet/CurrencyDisplay.h"
#include "framework/wallet/CurrencyFlyInAnimation.h"
#include "game/menu/SettingsButton.h"
#include "tests/support/GameTest.h"

namespace GameCore {
namespace {

using Testing::CenterOf;
using Testing::Tap;

class TopBar : public Testing::GameTest {
protected:
    void OpenSettings() {
        Tap(The<SettingsButton>());
        Seconds(0.5f);
    }

    static float Decibels(std::string_view parameter) {
        return Run::Get<Assets>().Load<AudioMixer>("configs/audio/mixer")->GetFloat(parameter);
    }
    static std::string CoinsShown() { return Named("TopBar")->FindChild("Coins/Amount")->Find<Text>()->text; }
};

TEST_F(TopBar, TheSettingsPauseTheGameUntilTheyHaveClosed) {
    Boot();
    OpenSettings();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Testing::CanTouch(Named("SettingsButton")));

    // The open popup covers the button, so the click is called directly. If it opened or paused a
    // second time, the one Close below would not bring the time scale back to 1.
    The<SettingsButton>()->OnClick();
    Tap(Named("SettingsPopup")->FindDescendant("Close"));
    // The pause outlasts the tap on Close and ends within the 0.3 seconds given to the closing
    // popup.
    EXPECT_EQ(Time::Scale(), 0);
    Seconds(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Testing::CanTouch(Named("SettingsButton")));
}

TEST_F(TopBar, TheSettingsWorkAndSurviveARestart) {
    Boot();
    OpenSettings();
    const Vec2 middle = CenterOf(Named("MusicSlider"));
    // A drag by the whole width of the screen runs far past the slider's left end, so the value
    // must stop at 0. The tap on the middle of the other slider sets it to 0.5.
    Testing::Drag(Named("SoundSlider")->FindDescendant("Knob"), {-Screen::Size().x, 0});
    Tap(middle);
    Tap(Named("HapticToggle"));

    const auto expectTheChoices = [] {
        // The sliders do not map to decibels in a straight line: 0 gives -80, while 0.5 gives -10.
        EXPECT_EQ(Decibels("SoundVolume"), -80);
        EXPECT_NEAR(Decibels("MusicVolume"), -10, 0.01);
        EXPECT_FALSE(Resolve<IHapticService>()->enabled());
        EXPECT_EQ(Named("SoundSlider")->Find<Slider>()->Value(), 0);
        EXPECT_NEAR(Named("MusicSlider")->Find<Slider>()->Value(), 0.5, 0.001);
        EXPECT_TRUE(Named("HapticToggle")->FindChild("Off")->IsActiveSelf());
    };
    expectTheChoices();
    Reboot();
    expectTheChoices();
}

TEST_F(TopBar, AFlyInPaysItsExactAmountIntoTheCounterAndTheSaveFile) {
    Boot();
    const Ref<CurrencyModel> coins = Resolve<SoftCurrencyModel>();
    bool landed = false;
    // The wallet is credited only by the callback, share by share, so the whole-number shares of
    // the icons must add up to exactly 137.
    Resolve<SoftCurrencyFlyInAnimation>()->Earn(137, Resolve<CollectCurrencyPoints>()->GetPoint(Vec3(0)),
                                                {coins, [=](int share) { coins->Earn(static_cast<float>(share)); }},
                                                {&listener, [&] { landed = true; }});
    EXPECT_EQ(CoinsShown(), "0");
    ASSERT_TRUE(RunUntil([&] { return landed; }));
    EXPECT_EQ(CoinsShown(), "137");

    std::ifstream file(SaveFolder() / "Saves/CrossLevel/Currencies.save");
    const std::string saved(std::istreambuf_iterator<char>(file), {});
    // The pattern may not cross a closing brace, so the 137 has to belong to the entry of this
    // currency and not to a later one.
    EXPECT_THAT(saved, testing::ContainsRegex("SoftCurrencyAmount[^}]*137"));
    Reboot();
    EXPECT_EQ(CoinsShown(), "137");
}

TEST_F(TopBar, AnIconFromTheLowestLayerFliesOverEverything) {
    Boot();
    // The first child is drawn beneath its siblings, which makes it the hardest place for an icon
    // to rise from.
    const Ref<SceneObject> lowest = Named("Screen")->Children().front();
    const Ref<RectTransform> start = Spawn("components: [RectTransform]", lowest)->Find<RectTransform>();
    bool landed = false;
    Resolve<HardCurrencyFlyInAnimation>()->Earn(1, start, {&listener, [] {}}, {&listener, [&] { landed = true; }});
    const Ref<SceneObject> icon = start->GetObject()->Children().front();
    CanvasWalk walk(CanvasWalk::Faded::Skipped);
    EXPECT_TRUE(RunUntil([&] {
        // Checked each time the condition is polled: the icon is the last thing drawn for exactly
        // as long as it has not landed.
        EXPECT_EQ(walk.OfScreen().back().object == icon.Get(), !landed);
        return landed;
    }));
}

TEST_F(TopBar, TheFlushStillStoresTheNewestBalanceAfterEarlierScenesHaveGone) {
    Boot();
    for (int level = 0; level < 2; ++level) {
        Resolve<SoftCurrencyModel>()->Earn(10);
        SceneChanger::instance().ChangeWithScreen("GameScene");
        AwaitLoadedScene();
    }
    // With the stored files gone, the 20 read after the reboot cannot come from an earlier store.
    // A flush that wrote the balance of a scene already left would show up as a smaller number.
    std::filesystem::remove_all(SaveFolder() / "Saves/CrossLevel");
    Run::Get<World>().NotifyPause(true);
    Reboot();
    EXPECT_EQ(CoinsShown(), "20");
}

}  // namespace
}  // namespace GameCore
