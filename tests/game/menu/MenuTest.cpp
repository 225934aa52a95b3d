/*
 * Plays the menu as a finger would and checks what is shown, what can be pressed and whether the
 * level can start. A test writes progress into the save before it boots, so it can begin at a
 * chosen point without playing up to it, and a reboot shows what the game remembers. Taps find
 * their object by name and wait for the menu to settle before the next check.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/level/LevelManager.h"
#include "game/talents/DrawTalentButton.h"
#include "tests/game/menu/MenuFixture.h"

namespace GameCore {
namespace {

using Testing::CanTouch;
using Testing::CenterOf;
using testing::ElementsAre;

class Menu : public MenuFixture {
protected:
    /// The names of all buttons that a finger could press now.
    static std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const Ref<Button>& button : All<Button>(Inactive::Skipped)) {
            // A usable button may still lie under an overlay or a popup, so it counts only if a
            // touch gets through to it as well.
            if (button->IsUsable() && CanTouch(button->GetObject())) names.push_back(button->GetObject()->name);
        }
        return names;
    }

    // ElementsAre with a single name fails on a second pressable button as well as on a missing
    // one. The tap comes last and moves the menu on, so calls in a row walk through the steps of a
    // tutorial.
    void ExpectOnlyWayOn(const std::string& button) {
        EXPECT_FALSE(TryToStartLevel()) << button;
        EXPECT_THAT(Pressable(), ElementsAre(button));
        TapAndSettle(button);
    }
};

TEST_F(Menu, TheLabelCountsDownToTheSecretMode) {
    Save("LevelIndex", 7);
    Boot();
    EXPECT_EQ(TextOf("LevelNumber"), "Level 7");
    // The mode opens at level 10, so at level 7 the hint says 10 - 7 = 3. With 10 saved, nothing
    // is left to count and the hint goes.
    EXPECT_EQ(TextOf("LevelHint"), "Secret mode unlocks in <color=yellow>3</color> levels!");
    EXPECT_TRUE(IsShown("LevelHint"));

    Save("LevelIndex", 10);
    Reboot();
    EXPECT_TRUE(IsShown("LevelNumber"));
    EXPECT_FALSE(IsShown("LevelHint"));
}

TEST_F(Menu, TheSectionWaitsForTheLoadingScreen) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return bool(The<LevelManager>()); }));
    const TheSignal<>& hideStarted = SceneChanger::instance().onLoaderHideStarted;
    // Read while the section is still hidden. A section that came too early would find this count
    // unchanged at the end.
    const int before = hideStarted.dispatchCount();
    ASSERT_TRUE(RunUntil([] { return IsShown("BattleSection"); }));
    EXPECT_EQ(hideStarted.dispatchCount(), before + 1);
}

TEST_F(Menu, TabsSwitchSectionsAndOnlyTheBattleSectionLetsTheLevelStart) {
    Boot();
    // After the settling time a section that went off and on again would look untouched, but the
    // count of its deactivations would give it away.
    const unsigned toggles = Named("BattleSection")->Deactivations();
    TapAndSettle("BattleTab");
    TapAndSettle("LockedTab");
    EXPECT_EQ(Named("BattleSection")->Deactivations(), toggles);

    TapAndSettle("TalentsTab");
    EXPECT_FALSE(IsShown("BattleSection"));
    const Ref<SceneObject> highlight = Named("TabHighlight");
    EXPECT_NEAR(CenterOf(highlight).x, CenterOf(Named("TalentsTab")).x, 0.5);
    EXPECT_EQ(highlight->FindChild("Title")->Find<Text>()->text, "Talents");
    EXPECT_EQ(highlight->FindChild("Icon")->Find<Image>()->sprite,
              Named("TalentsTab")->FindChild("Icon")->Find<Image>()->sprite);
    EXPECT_FALSE(TryToStartLevel());

    TapAndSettle("BattleTab");
    TapAndSettle("SettingsButton");
    EXPECT_FALSE(TryToStartLevel());
    TapAndSettle(Named("SettingsPopup")->FindDescendant("Close"));

    // This attempt does start the level, so it follows the checks that need the menu. The tap
    // after it aims at a tab that should be gone, and must not bring a section back.
    EXPECT_TRUE(TryToStartLevel());
    TapAndSettle("TalentsTab");
    for (const char* part : {"BattleSection", "TalentsSection", "Tabs"}) EXPECT_FALSE(IsShown(part)) << part;
}

TEST_F(Menu, TheBadgeFollowsWhetherADrawIsAffordable) {
    SkipTutorials();
    Boot();
    const auto price = static_cast<float>(The<DrawTalentButton>()->price());
    // One gem short of the price keeps the badge dark, and the next gem makes the balance exactly
    // enough.
    Resolve<HardCurrencyModel>()->Earn(price - 1);
    EXPECT_FALSE(IsShown("TalentsBadge"));
    Resolve<HardCurrencyModel>()->Earn(1);
    EXPECT_TRUE(IsShown("TalentsBadge"));

    for (const char* button : {"TalentsTab", "DrawButton", "TakeTalent"}) TapAndSettle(button);
    EXPECT_FALSE(IsShown("TalentsBadge"));
}

TEST_F(Menu, ThreeTutorialsLeadFromTheFirstLevelsEndToADrawAndBack) {
    SaveGems(1000);
    Boot();
    EXPECT_FALSE(IsShown("TalentsTabOverlay"));
    The<LevelManager>()->FailLevel();
    Seconds(2 * SettleSeconds);
    ASSERT_THAT(Pressable(), testing::SizeIs(1));
    Testing::Tap(Named("FailLevelPopup")->FindInChildren<Button>());
    AwaitLoadedScene();

    EXPECT_TRUE(IsShown("TalentsBadge"));
    for (const char* button : {"TalentsTab", "DrawButton", "TakeTalent", "BattleTab"}) ExpectOnlyWayOn(button);
    EXPECT_TRUE(TryToStartLevel());

    Reboot();
    for (const char* button : {"TalentsTab", "DrawButton", "TakeTalent"}) TapAndSettle(button);
    for (const char* overlay : {"TalentsTabOverlay", "DrawOverlay", "BattleTabOverlay"}) {
        // Zero deactivations alone would also hold for an overlay still on screen, and being
        // hidden alone for one that came and went. Together they show that it did not appear after
        // the reboot.
        EXPECT_EQ(Named(overlay)->Deactivations(), 0u) << overlay;
        EXPECT_FALSE(IsShown(overlay)) << overlay;
    }
}

TEST_F(Menu, ARestartAtAnyStepOfTheTutorialsLeavesAWayOn) {
    Save("LevelOnceCompleted", true);
    SaveGems(1000);
    Boot();
    // The first tutorial was on screen but its button was not pressed, so it has to come back.
    Reboot();
    ExpectOnlyWayOn("TalentsTab");

    Reboot();
    EXPECT_FALSE(IsShown("TalentsTabOverlay"));
    TapAndSettle("TalentsTab");
    ExpectOnlyWayOn("DrawButton");

    // The draw was started but its talent not taken. No overlay may block the menu now, and the
    // last tutorial must still follow the next talent taken.
    Reboot();
    EXPECT_TRUE(CanTouch(Named("SettingsButton")));
    for (const char* button : {"TalentsTab", "DrawButton", "TakeTalent"}) TapAndSettle(button);
    ExpectOnlyWayOn("BattleTab");
    EXPECT_TRUE(TryToStartLevel());
}

TEST_F(Menu, NoTutorialPointsAtADrawThatCannotBeBought) {
    // No gems are saved here, so a completed level alone must not bring up an overlay that leaves
    // no other way on.
    Save("LevelOnceCompleted", true);
    Boot();
    EXPECT_TRUE(CanTouch(Named("SettingsButton")));
    TapAndSettle("TalentsTab");
    EXPECT_TRUE(CanTouch(Named("BattleTab")));
}

TEST_F(Menu, ATutorialThatStopsTimeHoldsThePauseUntilItsButtonIsPressed) {
    Boot();
    const Ref<SceneObject> tutorial = Spawn(R"(
        components:
          - BattleSectionTutorial:
              {overlay: $Dark, canvasComponent: $Target, handPointer: $Pointer, button: $Target, stopTime: true}
        children:
          - {name: Dark, template: templates/menu/tutorial_overlay}
          - {name: Target, template: templates/ui/button, components: [Canvas]}
          - {name: Pointer, template: templates/menu/tutorial_hand})",
                                            Named("Screen"));
    Named("Shell")->SetActive(false);
    Resolve<DrawTalentButton>()->onDrawEnded.Dispatch();
    // The signal comes twice on purpose: a second hold on the pause would outlast the single press
    // below and leave the time scale at 0.
    Resolve<DrawTalentButton>()->onDrawEnded.Dispatch();
    Seconds(SettleSeconds);
    EXPECT_EQ(Time::Scale(), 0);
    // The overlay has to reach its full darkness although game time stands still.
    EXPECT_FLOAT_EQ(tutorial->FindChild("Dark")->Find<Image>()->color.a, 0.94f);

    TapAndSettle(tutorial->FindChild("Target"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(tutorial->FindChild("Dark")->IsActiveSelf());
    EXPECT_FALSE(tutorial->FindChild("Pointer")->IsActiveSelf());
}

}  // namespace
}  // namespace GameCore
