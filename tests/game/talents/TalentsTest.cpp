/*
 * Follows talents from the paid draw through the popup and the card grid to the save file and the
 * hero's health. The fixture writes saves first, adds a trio of made-up talents, boots the menu
 * and opens the tab; that order matters because saves and settings are taken up at the boot. A
 * restart keeps the saves but not the added data, so the data goes in again before the next boot.
 * Random draws are made predictable by saving talents at their maximum, which leaves few or just
 * one that can grow.
 */
#include <fstream>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/storage/SaveDisk.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Button.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/menu/SettingsButton.h"
#include "game/talents/DrawTalentButton.h"
#include "game/talents/TalentCardInfoPopup.h"
#include "game/talents/TalentCardView.h"
#include "game/talents/TalentDrawer.h"
#include "game/talents/TalentsManager.h"
#include "game/talents/TalentsSettings.h"
#include "tests/game/menu/MenuFixture.h"

namespace GameCore {
namespace {

using testing::ElementsAre;
using Testing::Tap;

/// Three talents, a, b and c. Each level of one adds 1 and 10 to the hero's health; c alone grows to level 5.
class Talents : public MenuFixture {
protected:
    static constexpr int StartGems = 1000;

    Talents() {
        SkipTutorials();
        SaveGems(StartGems);
    }

    static void AddData() {
        DataFiles& files = Run::Get<Assets>().Files();
        // The each entry makes trio#a, trio#b and trio#c out of the shared fields. Two actions per
        // level let a test see that both apply, as a level is worth 11 health in total.
        files.AddText("trio", R"(
            type: TalentConfig
            title: Talent
            icon: sprites/icons/star.svg
            descriptions: [one, two, three]
            actions:
              - components: [PlayerMaxHealthSelectableUpgradeAction: {modifier: {action: Add, value: 1}}]
              - components: [PlayerMaxHealthSelectableUpgradeAction: {modifier: {action: Add, value: 10}}]
            each: {a: {id: a}, b: {id: b}, c: {id: c, overrideMaxLevel: true, maxLevelOverride: 5}})");
        files.AddText("group", "{type: TalentsGroup, items: [trio#a, trio#b, trio#c]}");
        files.AddText("Settings/TalentsSettings",
                      "{type: TalentsSettings, talentsGroup: group, drawPrices: [10, 20, 50]}");
    }

    static void SaveLevels(int a, int b, int c) {
        Save("a", a, TalentModel::SaveFile());
        Save("b", b, TalentModel::SaveFile());
        Save("c", c, TalentModel::SaveFile());
    }

    void OpenTalents() {
        AddData();
        Boot();
        TapAndSettle("TalentsTab");
    }

    void Draw() {
        TapAndSettle("DrawButton");
        TapAndSettle("TakeTalent");
    }

    static std::vector<int> Levels() {
        std::vector<int> levels;
        for (const Ref<TalentModel>& model : The<TalentsManager>()->models()) levels.push_back(model->count());
        return levels;
    }

    /// Such as "a2" for talent a with two stars; "?" for a card face down.
    static std::string Face(Ref<SceneObject> card) {
        // Looks at the card's own flag and not at its parents', so a face can be read even while
        // something above it is hidden.
        if (card->FindChild("Back")->IsActiveSelf()) return "?";
        const auto stars = std::ranges::count_if(card->FindDescendant("Stars")->Children(),
                                                 [](const Ref<SceneObject>& star) { return star->IsActiveSelf(); });
        return card->Find<TalentCardView>()->config()->id + std::to_string(stars);
    }

    static std::vector<std::string> Grid() {
        std::vector<std::string> faces;
        for (const Ref<SceneObject>& card : Named("TalentGrid")->Children()) {
            if (card->IsActiveSelf()) faces.push_back(Face(card));
        }
        return faces;
    }

    /// The overlay keeps fingers from the button; this is a click that arrives all the same.
    static void ClickDraw() { Named("DrawButton")->Find<Button>()->onClick.Raise(); }
};

TEST_F(Talents, DrawsRaiseThePriceAndOneTalentEachUntilAllAreMastered) {
    // One step is left for a, none for b and three for c, which makes four draws. The last price
    // repeats from the third draw on. Whichever talent comes first, the end is the same.
    SaveLevels(2, 3, 2);
    OpenTalents();
    int gems = StartGems;
    for (const int price : {10, 20, 50, 50}) {
        EXPECT_EQ(TextOf("DrawPrice"), std::to_string(price));
        Draw();
        EXPECT_EQ(Gems(), gems -= price);
    }
    EXPECT_THAT(Grid(), ElementsAre("a3", "b3", "c5"));
    EXPECT_FALSE(IsShown("DrawButton"));
    EXPECT_FALSE(The<DrawTalentButton>()->CanDraw());
    EXPECT_EQ(The<DrawTalentButton>()->onDrawEnded.dispatchCount(), 4);

    Restart();
    OpenTalents();
    EXPECT_THAT(Levels(), ElementsAre(3, 3, 5));
    EXPECT_FALSE(IsShown("DrawButton"));
}

TEST_F(Talents, ThePopupRevealsANewCardThenBeforeAndAfter) {
    // a is the only talent that can grow, so both draws must give it.
    SaveLevels(0, 3, 5);
    OpenTalents();
    TapAndSettle("DrawButton");
    EXPECT_TRUE(IsShown("ResultCard") && !IsShown("UpgradedCard"));
    EXPECT_EQ(Face(Named("ResultCard")), "a1");
    EXPECT_EQ(TextOf("DrawDescription"), "one");
    TapAndSettle("TakeTalent");

    // Without settling, to see that the level comes with the reveal and not with the tap.
    Tap(Named("DrawButton"));
    EXPECT_EQ(Levels()[0], 1);
    Seconds(SettleSeconds);
    EXPECT_EQ(Levels()[0], 2);
    EXPECT_TRUE(IsShown("UpgradedCard") && !IsShown("ResultCard"));
    EXPECT_EQ(Face(Named("OwnCard")), "a1");
    EXPECT_EQ(Face(Named("UpgradedCard")), "a2");
    EXPECT_EQ(TextOf("DrawDescription"), "two");
}

TEST_F(Talents, ADrawnTalentIsSavedAndEveryLevelOfItAppliesWhenTheLevelStarts) {
    // The draw must go to a, since b and c are full, and brings the levels to 3, 3 and 5.
    SaveLevels(2, 3, 5);
    OpenTalents();
    Draw();
    Restart();
    AddData();
    Boot();
    const Ref<HealthModule> health = The<PlayerView>()->healthModule();
    // Read in the menu, before the level starts and the talents apply. The 11 levels are worth 11
    // health each, 121 together.
    const float before = health->maxHealthAmount();
    ASSERT_TRUE(TryToStartLevel());
    EXPECT_EQ(health->maxHealthAmount() - before, (3 + 3 + 5) * 11);
}

TEST_F(Talents, NoClickOrCloseAtAnyMomentOfADrawLosesGems) {
    SaveLevels(3, 3, 0);
    OpenTalents();
    const Ref<BasePopup> popup = The<TalentCardDrawPopup>();
    Tap(Named("DrawButton"));
    const int shows = popup->showCompleted.dispatchCount();
    // Clicks and tries to close the popup again and again until it has finished showing. Neither
    // may start a second draw or lose the first.
    ASSERT_TRUE(RunUntil([&] {
        if (popup->showCompleted.dispatchCount() > shows) return true;
        ClickDraw();
        popup->Hide();
        return false;
    }));
    Seconds(SettleSeconds);
    ClickDraw();

    Tap(Named("TakeTalent"));
    ASSERT_TRUE(popup->isHidden());
    // The popup is hidden now, but the draw runs on until onDrawEnded, and clicks in between must
    // not buy either.
    ASSERT_TRUE(RunUntil([&] {
        if (The<DrawTalentButton>()->onDrawEnded.dispatchedAtLeastOnce()) return true;
        ClickDraw();
        return false;
    }));
    EXPECT_EQ(Gems(), StartGems - 10);
    EXPECT_THAT(Levels(), ElementsAre(3, 3, 1));
}

TEST_F(Talents, AClickBuysNothingWithoutGemsOrWithoutATalentThatCanGrow) {
    // c could still grow, so the missing gem is what stops the first click: 9 against a price of
    // 10.
    SaveLevels(3, 3, 4);
    SaveGems(9);
    OpenTalents();
    EXPECT_FALSE(Named("DrawButton")->Find<Button>()->interactable);
    ClickDraw();
    EXPECT_EQ(Gems(), 9);

    Resolve<HardCurrencyModel>()->Earn(1);
    EXPECT_TRUE(Named("DrawButton")->Find<Button>()->interactable);
    // Goes past the button, so that the last talent with room to grow is full while the gems
    // suffice.
    The<TalentsManager>()->models().back()->Upgrade();
    Tap(Named("DrawButton"));
    EXPECT_EQ(Gems(), 10);
}

TEST_F(Talents, AGameKilledBeforeTheRevealGrantsTheTalentOnceAtTheNextLaunch) {
    SaveLevels(3, 3, 0);
    OpenTalents();
    // No settling here: the gems are paid, the talent isn't granted yet, and the restart cuts in
    // between.
    Tap(Named("DrawButton"));
    ASSERT_THAT(Levels(), ElementsAre(3, 3, 0));
    // The first launch makes good the reserved draw, the second shows that it isn't granted again.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        OpenTalents();
        EXPECT_EQ(Gems(), StartGems - 10);
        EXPECT_THAT(Levels(), ElementsAre(3, 3, 1));
    }
}

TEST_F(Talents, TheGridShowsOwnedCardsFirstAndTurnsUpTheNextBack) {
    SaveLevels(0, 0, 2);
    OpenTalents();
    EXPECT_THAT(Grid(), ElementsAre("c2", "?", "?"));
    const Ref<TalentsManager> talents = The<TalentsManager>();
    // b is new and turns up the next card back, after c. Opening the tab afresh then puts the
    // owned cards in the order of the group.
    for (int i = 0; i < 2; ++i) talents->UpgradeTalent(talents->models()[1]->config);
    EXPECT_THAT(Grid(), ElementsAre("c2", "b2", "?"));

    TapAndSettle("BattleTab");
    TapAndSettle("TalentsTab");
    EXPECT_THAT(Grid(), ElementsAre("b2", "c2", "?"));
}

TEST_F(Talents, OnlyAFaceUpCardOpensItsInfo) {
    SaveLevels(0, 0, 4);
    OpenTalents();
    const Ref<TalentCardView> turnedOver = Named("TalentGrid")->Children()[1]->Find<TalentCardView>();
    // Gives the card a talent and then turns it over, so one of the taps below lands on a
    // face-down card that does have something to show.
    turnedOver->Initialize(The<TalentsManager>()->models().front()->config, 1);
    turnedOver->ShowBack();
    for (const int place : {1, 2}) Tap(Named("TalentGrid")->Children()[place]);
    ASSERT_TRUE(The<TalentCardInfoPopup>()->isHidden());

    TapAndSettle(Named("TalentGrid")->Children().front());
    EXPECT_TRUE(IsShown("InfoCard"));
    EXPECT_EQ(Face(Named("InfoCard")), "c4");
    // There are three descriptions for level 4, so the last one stays.
    EXPECT_EQ(TextOf("InfoDescription"), "three");
    TapAndSettle("DrawButton");
    EXPECT_FALSE(IsShown("InfoCard")) << "a tap beside the panel closes it";
    EXPECT_EQ(Gems(), StartGems);
}

TEST_F(Talents, NoTalentMayBeSavedUnderTheKeyOfTheReservedDraw) {
    AddData();
    DataFiles& files = Run::Get<Assets>().Files();
    files.AddText("odd", R"(
        type: TalentConfig
        id: ReservedTalent
        title: Odd
        icon: sprites/icons/star.svg
        descriptions: [one]
        actions: [])");
    // Replaces the group from AddData, so that the check meets the odd talent.
    files.AddText("group", "{type: TalentsGroup, items: [trio#a, odd]}");
    EXPECT_THAT(
        [] { Run::Get<Assets>().CheckAll(); },
        testing::ThrowsMessage<DataError>(testing::AllOf(testing::StartsWith("assets/odd.yaml:"),
                                                         testing::EndsWith("may not have the id \"ReservedTalent\""))));
}

TEST_F(Talents, APopupThatTheMenuOpensPopsInAndWhooshesAway) {
    SaveLevels(0, 0, 4);
    OpenTalents();
    const auto settings = [] { return The<SettingsButton>()->GetObject(); };
    const auto closeOf = [](std::string_view popup) { return Named(popup)->FindDescendant("Close"); };
    const auto firstCard = [] { return Named("TalentGrid")->Children().front(); };
    // The rows build on one another: a popup opened by one is closed by the next. The taps are
    // functions because the thing to tap is looked up when its turn comes.
    const struct {
        std::function<Ref<SceneObject>()> tap;
        std::string heard;
    } cases[] = {
        {settings, "sounds/pop.wav"},
        {[&] { return closeOf("SettingsPopup"); }, "sounds/whoosh.wav"},
        {firstCard, "sounds/click.wav"},
        {[&] { return closeOf("TalentInfoPopup"); }, "sounds/whoosh.wav"},
        {firstCard, "sounds/click.wav"},
        // Beside the panel.
        {[] { return Named("DrawButton"); }, "sounds/whoosh.wav"},
    };
    for (const auto& [tap, heard] : cases) {
        // What already plays, such as music, is set aside, so that the tap's own sound remains.
        std::set<const AudioSource*> before;
        for (const Ref<AudioSource>& source : All<AudioSource>()) {
            if (source->IsPlaying()) before.insert(source.Get());
        }
        Tap(tap());
        Frames(2);
        std::vector<std::string> started;
        for (const Ref<AudioSource>& source : All<AudioSource>()) {
            if (source->IsPlaying() && !before.contains(source.Get())) started.push_back(source->clip->Path());
        }
        // Exactly one new sound may start; a click together with a pop would fail here too.
        EXPECT_THAT(started, ElementsAre(heard)) << tap()->Path();
        Seconds(SettleSeconds);
    }
    EXPECT_FALSE(IsShown("InfoCard"));
    EXPECT_EQ(Gems(), StartGems);
}

/// What the log warned of since the run began, once the save disk is done.
std::string Warnings() {
    Run::Get<SaveDisk>().Wait();
    std::string warnings;
    for (const Log::Line& line : Log::Recent()) warnings += line.level == Log::Level::Warning ? line.text + "\n" : "";
    return warnings;
}

TEST_F(Talents, ALevelSavedAboveAMaximumLoweredSinceCountsAsTheMaximumAndIsKept) {
    // The levels are listed for a, b and c: in the save, after loading, and after one draw. With a
    // maximum of 2, a saved 3 counts as 2, and the draw can go to c alone.
    struct Case {
        int maxTalentLevel;
        std::vector<int> saved;
        std::vector<int> taken;
        std::vector<int> afterADraw;
    };
    // Talent c keeps its own maximum of 5.
    const std::vector<Case> cases{{2, {3, 2, 0}, {2, 2, 0}, {2, 2, 1}}, {1, {2, 1, 4}, {1, 1, 4}, {1, 1, 5}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.maxTalentLevel);
        const auto open = [&] {
            AddData();
            // Must follow AddData, whose settings it replaces with a single price and the lowered
            // maximum.
            Run::Get<Assets>().Files().AddText(
                "Settings/TalentsSettings",
                fmt::format("{{type: TalentsSettings, talentsGroup: group, drawPrices: [10], maxTalentLevel: {}}}",
                            test.maxTalentLevel));
            Boot();
            TapAndSettle("TalentsTab");
        };
        // Starts without the last case's saves, which is why the fixture's own preparations are
        // repeated.
        RestartAfresh();
        SkipTutorials();
        SaveGems(StartGems);
        SaveLevels(test.saved[0], test.saved[1], test.saved[2]);
        open();
        EXPECT_EQ(Levels(), test.taken);
        // A draw skips the talents at their maximum.
        Draw();
        EXPECT_EQ(Levels(), test.afterADraw);
        EXPECT_EQ(Gems(), StartGems - 10);

        Restart();
        open();
        EXPECT_EQ(Levels(), test.afterADraw);
        // What was paid for stays in the file, should the maximum rise again.
        EXPECT_EQ(Run::Get<SaveFiles>().Load("a", TalentModel::SaveFile(), -1), test.saved[0]);
        EXPECT_THAT(Warnings(), testing::Not(testing::HasSubstr("Save file")));
    }
}

TEST_F(Talents, TheCountOfDrawsStopsAtItsCeilingAndTheNextLaunchTakesItWithoutAWord) {
    constexpr int MostDraws = 10'000;
    // One short of the ceiling: the first draw reaches it and the second must leave it there. The
    // count is far past the list of prices, so each draw costs the last one, 50.
    Save("DrawsCount", MostDraws - 1, SavePaths::crossLevelFolder + "Talents.save");
    OpenTalents();
    // Up to the ceiling, and once past it.
    Draw();
    Draw();
    EXPECT_EQ(Gems(), StartGems - 2 * 50);

    Restart();
    OpenTalents();
    EXPECT_EQ(Run::Get<SaveFiles>().Load("DrawsCount", SavePaths::crossLevelFolder + "Talents.save", -1), MostDraws);
    EXPECT_THAT(Warnings(), testing::Not(testing::HasSubstr("Save file")));
    Draw();
    EXPECT_EQ(Gems(), StartGems - 3 * 50);
}

using ShippedTalents = MenuFixture;

TEST_F(ShippedTalents, EveryLevelHasItsDescriptionAndAllApplyTogether) {
    Boot();
    // Counted before the level starts, so that what exists already isn't taken for a talent's
    // action.
    std::size_t expected = All<SelectableUpgradeAction>().size();
    for (const Ref<TalentModel>& model : The<TalentsManager>()->models()) {
        while (model->canGrow()) model->Upgrade();
        // The model is at its maximum here, so its count is the number of levels, and each must
        // have a text.
        EXPECT_THAT(model->config->descriptions, testing::SizeIs(model->count())) << model->id();
        expected += model->config->actions.size() * model->config->descriptions.size();
    }
    ASSERT_TRUE(TryToStartLevel());
    EXPECT_GE(All<SelectableUpgradeAction>().size(), expected);
}

TEST_F(ShippedTalents, TheWardIsTheOnlySourceOfItsActionAndHasOneLevel) {
    // Searches the shipped files as text, so a use counts even where nothing loads it. Each line
    // that names the action adds its file, and a second mention in talents.yaml would fail as
    // well.
    std::vector<std::string> uses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Run::Current().setup.assetsFolder)) {
        if (entry.path().extension() != ".yaml") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.find("PlayerNoDamageEachRoom") != std::string::npos) uses.push_back(entry.path().filename());
        }
    }
    EXPECT_THAT(uses, ElementsAre("talents.yaml"));
    EXPECT_EQ(Run::Get<Assets>().Load<TalentConfig>("configs/talents/talents#ward")->maxLevel(), 1);
}

}  // namespace
}  // namespace GameCore
