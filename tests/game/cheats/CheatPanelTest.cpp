/*
 * Opens the cheat panel by tapping its two corner buttons in the configured order, then presses
 * the cheats and checks their effect on wallets, displays and levels. The pattern is read from the
 * scene, so the tests don't depend on its actual sequence. Boot or Reboot has to run before a
 * pattern is entered, since the buttons and the pattern belong to the loaded scene.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/LogConsole.h"
#include "framework/popups/PopupStorage.h"
#include "game/cheats/OpenCheatPanelPattern.h"
#include "game/cheats/StatsDisplay.h"
#include "game/level/LevelManager.h"
#include "tests/game/menu/MenuFixture.h"

namespace GameCore {
namespace {

using Testing::Tap;
using Side = OpenCheatPanelPattern::ButtonSide;

class CheatPanel : public MenuFixture {
protected:
    static bool IsOpen() { return !Resolve<PopupStorage>()->Get("CheatPanel")->isHidden(); }
    static std::vector<Side> Pattern() { return The<OpenCheatPanelPattern>()->pattern(); }

    void Enter(const std::vector<Side>& taps) {
        for (const Side side : taps) Tap(Named(side == Side::Left ? "CheatLeft" : "CheatRight"));
        // The panel needs time to open or close before a test asks about it.
        Seconds(SettleSeconds);
    }
};

TEST_F(CheatPanel, OnlyTheWholePatternOpensItAndThenAnyTapUntilTheNextScene) {
    Boot();
    std::vector<Side> spoilt = Pattern();
    // Flipping just the last tap gives the nearest miss. It also leaves wrong taps behind, and the
    // right pattern must still work after them.
    spoilt.back() = spoilt.back() == Side::Left ? Side::Right : Side::Left;
    Enter(spoilt);
    EXPECT_FALSE(IsOpen());
    Enter(Pattern());
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(TryToStartLevel());

    // Once the pattern has been entered, a single tap on either side is enough, until a reboot
    // asks for the whole pattern again.
    for (const Side side : {Side::Left, Side::Right}) {
        TapAndSettle(Named("CheatPanel")->FindDescendant("Close"));
        EXPECT_FALSE(IsOpen());
        Enter({side});
        EXPECT_TRUE(IsOpen());
    }
    Reboot();
    Enter({Pattern().front()});
    EXPECT_FALSE(IsOpen());
}

TEST_F(CheatPanel, EachCurrencyButtonDoesWhatItsLabelSays) {
    Boot();
    Enter(Pattern());
    const std::pair<const char*, Ref<CurrencyModel>> rows[] = {{"CoinCheats", Resolve<SoftCurrencyModel>()},
                                                               {"GemCheats", Resolve<HardCurrencyModel>()},
                                                               {"XpCheats", Resolve<XpCurrencyModel>()}};
    for (const auto& [row, model] : rows) {
        for (const char* name : {"Few", "Many", "Reset"}) {
            const Ref<SceneObject> button = Named(row)->FindChild(name);
            const std::string label = button->FindInChildren<Text>()->text;
            // A label with a plus adds to what is held, and one without it sets the amount. With
            // 20 held, "+50" must give 70, while "0" must give 0.
            const int kept = label.starts_with('+') ? model->intAmount() : 0;
            Tap(button);
            EXPECT_EQ(model->intAmount(), kept + std::stoi(label)) << row << " " << label;
        }
    }
}

TEST_F(CheatPanel, TheConsoleAndTheStatsSwitchAndAreRememberedAcrossRuns) {
    Boot();
    // Both displays start switched off, so the first round turns them on and the second off. Each
    // state is checked before and after a reboot.
    for (const bool shown : {true, false}) {
        Enter(Pattern());
        Tap(Named("ConsoleCheat"));
        Tap(Named("StatsCheat"));
        for (int launch = 0; launch < 2; ++launch) {
            if (launch > 0) Reboot();
            EXPECT_EQ(LogConsole::Instance()->GetCanvas()->IsEnabled(), shown);
            EXPECT_EQ(IsShown("FrameRate"), shown);
        }
    }
}

TEST_F(CheatPanel, TheStatsGoOnWhileTheGameIsPaused) {
    Boot();
    EXPECT_EQ(TextOf("FrameRate"), "FPS:60");
    // Frames of 0.04 seconds make 25 per second. The label can only change from 60 if it is still
    // refreshed behind the settings popup.
    frameSeconds = 0.04f;
    TapAndSettle("SettingsButton");
    EXPECT_EQ(TextOf("FrameRate"), "FPS:25");
    EXPECT_THAT(TextOf("Allocated"), testing::MatchesRegex("TAM:[0-9,]+\\.[0-9]"));
    EXPECT_EQ(StatsDisplay::FormatMemory(1234.56f), "1,234.6");
}

TEST_F(CheatPanel, TheLevelButtonsEndTheLevelAndMakeWayForItsPopup) {
    SkipTutorials();
    for (const bool wins : {true, false}) {
        // Each ending gets a fresh scene, so a signal from the previous round cannot count for
        // this one.
        Reboot();
        ASSERT_TRUE(TryToStartLevel());
        Enter(Pattern());
        TapAndSettle(wins ? "CompleteCheat" : "FailCheat");
        EXPECT_EQ(The<LevelManager>()->onLevelCompleted.dispatchedAtLeastOnce(), wins);
        EXPECT_EQ(The<LevelManager>()->onLevelFailed.dispatchedAtLeastOnce(), !wins);
        // The panel has to close by itself, or it would cover the popup of the finished level.
        EXPECT_FALSE(IsShown("CompleteCheat"));
    }
}

}  // namespace
}  // namespace GameCore
