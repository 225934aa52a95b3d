/*
 * Plays whole upgrade rolls in the running game, from SelectUpgradesManager through the popup and
 * its three cards to the coins and the applied actions. Most tests call BootWithCoins, which
 * narrows the upgrade group to one per rarity so that the cards and prices are known, then Roll,
 * which starts a roll and waits until the popup takes a choice. A tap then buys or skips, and
 * AwaitEnd waits until the manager is no longer selecting. Events are checked through their
 * dispatch counts, and applied upgrades through the number of action components in the scene.
 */
#include "engine/ui/Text.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/draw/Font.h"
#include "framework/wallet/CurrencyModel.h"
#include "framework/widgets/Hud.h"
#include "game/rewards/SelectUpgradesRoomCompletionReward.h"
#include "game/rooms/BattleRoom.h"
#include "game/upgrades/SelectUpgradePopUp.h"
#include "game/upgrades/SelectUpgradesManager.h"
#include "game/upgrades/SelectableUpgradeView.h"
#include "game/upgrades/UpgradeDraw.h"
#include "game/upgrades/UpgradeRollView2D.h"
#include "tests/support/GameTest.h"

namespace GameCore {
namespace {

using testing::ElementsAre;
using Testing::Tap;

class UpgradeRoll : public Testing::GameTest {
protected:
    static Ref<SelectableUpgradeConfig> Upgrade(const std::string& name) {
        return Run::Get<Assets>().Load<SelectableUpgradeConfig>("configs/upgrades/" + name);
    }

    /// The first roll then shows an Epic, a Rare and a Fine, at 200, 90 and 40.
    void BootWithCoins(float amount) {
        Launch();
        // The settings are changed between Launch and the wait for the scene, so they are in place
        // by the time the loaded scene is used.
        const Ref<SelectUpgradeSettings> settings = SelectUpgradeSettings::data();
        settings->epicChance = 1;
        settings->rarityPriceDataList = {{Rarity::Fine, 40}, {Rarity::Rare, 90}, {Rarity::Epic, 200}};
        settings->selectableUpgradeConfigsGroup->items = {Upgrade("fine#black_powder"), Upgrade("rare#skull_cracker"),
                                                          Upgrade("epic#withering")};
        AwaitLoadedScene();
        manager = Resolve<SelectUpgradesManager>();
        popup = The<SelectUpgradePopUp>();
        cards = popup->upgradeViews();
        coins = Resolve<SoftCurrencyModel>();
        coins->SetAmount(amount);
        // Taken last, so NewActions leaves out the actions that exist before a purchase.
        actionsAtBoot = All<SelectableUpgradeAction>().size();
    }

    void AwaitChoice() {
        ASSERT_TRUE(RunUntil([&] { return popup->awaitsChoice(); }));
    }
    void AwaitEnd() {
        ASSERT_TRUE(RunUntil([&] { return !manager->isSelectingItem(); }));
    }
    void Roll() {
        manager->SelectUpgrade();
        AwaitChoice();
    }
    // Used after a choice to show that further taps neither buy nor skip again.
    void TapEverything() {
        for (const auto& card : cards) Tap(card);
        Tap(Part("Skip"));
    }

    Ref<SceneObject> Part(std::string_view name) const { return popup->GetObject()->FindDescendant(name); }
    template <class T>
    Ref<T> OnCard(std::size_t card, std::string_view path) const {
        return cards[card]->GetObject()->FindChild(path)->Find<T>();
    }
    std::size_t NewActions() const { return All<SelectableUpgradeAction>().size() - actionsAtBoot; }

    Ref<SelectUpgradesManager> manager;
    Ref<SelectUpgradePopUp> popup;
    std::vector<Ref<SelectableUpgradeView>> cards;
    Ref<CurrencyModel> coins;
    std::size_t actionsAtBoot = 0;
};

TEST_F(UpgradeRoll, ReelsClimbThroughTheRaritiesAndStopLeftToRightOnTheirCardsEvenWhilePaused) {
    BootWithCoins(0);
    // The reels have to run on unscaled time, or they would stand still here and the loop would
    // end at its 10 s limit.
    Time::SetScale(0);
    manager->SelectUpgrade();
    std::vector<std::vector<std::string>> titles(cards.size());
    std::vector<float> lastHeight(cards.size()), stoppedAt(cards.size());
    for (float time = 0; !popup->awaitsChoice() && time < 10;) {
        Frames();
        time += frameSeconds;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const std::string title = OnCard<Text>(i, "Rarity/Label")->text;
            // Records a title only when it changes, which gives the sequence of rarities each card
            // went through.
            if (titles[i].empty() || titles[i].back() != title) titles[i].push_back(title);
            const float height = OnCard<Image>(i, "Roll/Reel/Cell")->GetObject()->LocalPosition().y;
            // The exchange stores the new height and returns the old one, so stoppedAt keeps the
            // time of the last frame in which the cell moved.
            if (std::exchange(lastHeight[i], height) != height) stoppedAt[i] = time;
        }
    }
    EXPECT_THAT(titles,
                ElementsAre(ElementsAre("Fine", "Rare", "Epic"), ElementsAre("Fine", "Rare"), ElementsAre("Fine")));
    // The reels stop half a second apart, from left to right.
    EXPECT_THAT(stoppedAt, testing::Pointwise(testing::FloatNear(0.05f), {2.3f, 2.8f, 3.3f}));

    for (int roll = 0; roll < 5; ++roll) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const auto landed = OnCard<UpgradeRollView2D>(i, "Roll/Reel")->GetVisibleSlotPoints(1).front();
            // The lowest visible cell must rest exactly at the origin and show the same icon as
            // the card's details.
            EXPECT_EQ(landed->GetObject()->LocalPosition(), Vec3(0));
            EXPECT_EQ(landed->image()->sprite, cards[i]->config()->icon);
            EXPECT_EQ(OnCard<Image>(i, "Details/Icon")->sprite, cards[i]->config()->icon);
        }
        Tap(Part("Skip"));
        Roll();
    }
}

TEST_F(UpgradeRoll, APurchasePaysOnceAppliesEachActionAndIsNotOfferedAgain) {
    BootWithCoins(1000);
    Roll();
    const auto bought = cards[1]->config();
    Tap(cards[1]);
    // The card has just been bought, so these taps must change nothing: one Rare at 90 leaves 910
    // of the 1000 coins, and no skip is reported.
    TapEverything();
    EXPECT_EQ(coins->amount(), 910);
    EXPECT_EQ(NewActions(), 0u);
    AwaitEnd();
    // This Rare carries two actions. They were still absent right after the tap and appear only by
    // the end of the roll.
    EXPECT_EQ(NewActions(), 2u);
    EXPECT_EQ(popup->GetLevelOfUpgrade(bought), 1);
    EXPECT_EQ(popup->onSkipSelection.dispatchCount(), 0);
    EXPECT_EQ(Part("Left")->Find<CanvasGroup>()->alpha, 0);

    Roll();
    for (const auto& card : cards) {
        EXPECT_NE(card->config(), bought);
        // The end of the previous roll left a card fully transparent, so the next one has to
        // restore it.
        EXPECT_EQ(card->GetObject()->Find<CanvasGroup>()->alpha, 1);
    }
    Tap(cards[1]);
    AwaitEnd();
    // With the Rare gone, the second card falls to the Fine at 40: 910 becomes 870, and its single
    // action raises the count to 3.
    EXPECT_EQ(coins->amount(), 870);
    EXPECT_EQ(NewActions(), 3u);
}

TEST_F(UpgradeRoll, OnlyAStoppedRollTakesAChoiceAndASkipCostsNothing) {
    BootWithCoins(1000);
    for (int roll = 1; roll <= 2; ++roll) {
        manager->SelectUpgrade();
        for (int taps = 0; !popup->awaitsChoice() && taps < 500; ++taps) {
            // Calls the handlers directly, past the touch routing, so they have to refuse an early
            // choice themselves.
            popup->SkipSelection();
            for (const auto& card : cards) card->OnClick();
            // A tap lasts a few frames, so the last ones would reach past the stop.
            if (taps < 15) TapEverything();
            Frames();
        }
        ASSERT_TRUE(popup->awaitsChoice());
        Tap(Part("Skip"));
        // The skip has already been taken. With 1000 coins a card tapped now would be affordable,
        // so the unchanged balance shows that it was ignored.
        TapEverything();
        AwaitEnd();
        EXPECT_EQ(popup->onSkipSelection.dispatchCount(), roll);
    }
    EXPECT_EQ(coins->amount(), 1000);
    EXPECT_EQ(NewActions(), 0u);
}

TEST_F(UpgradeRoll, ACardTooDearIsRedAndOnlyPopsTheBadgeWhileTheExactPriceBuys) {
    BootWithCoins(90);
    Roll();
    EXPECT_EQ(OnCard<Text>(0, "Details/Price/Amount")->color, Colors::Red);
    // A price equal to the balance counts as affordable: 90 coins against a price of 90.
    EXPECT_EQ(OnCard<Text>(1, "Details/Price/Amount")->color, Colors::White);
    Tap(cards[0]);
    EXPECT_TRUE(Part("NotEnoughCoins")->IsActiveInHierarchy());
    Seconds(1.1f);
    EXPECT_FALSE(Part("NotEnoughCoins")->IsActiveInHierarchy());
    EXPECT_EQ(coins->amount(), 90);

    // The refused tap must not have used up the choice, so this card can still be bought.
    Tap(cards[1]);
    EXPECT_EQ(coins->amount(), 0);
    AwaitEnd();
}

TEST_F(UpgradeRoll, QueuedRollsRunOneAfterAnotherWithTheHudHidden) {
    BootWithCoins(0);
    // All three requests come before the first roll has finished, so two of them have to wait
    // their turn.
    for (int i = 0; i < 3; ++i) manager->SelectUpgrade();
    for (int ended = 0; ended < 3; ++ended) {
        AwaitChoice();
        EXPECT_EQ(manager->onSelectingEnded.dispatchCount(), ended);
        EXPECT_TRUE(Resolve<Hud>()->isHide());
        Tap(Part("Skip"));
        // This event comes with the tap itself, whereas onSelectingEnded is still one behind until
        // the roll has closed.
        EXPECT_EQ(manager->onSelectingPreEnded.dispatchCount(), ended + 1);
    }
    AwaitEnd();
    EXPECT_EQ(popup->showStarted.dispatchCount(), 3);
    EXPECT_FALSE(Resolve<Hud>()->isHide());
}

TEST_F(UpgradeRoll, TheRoomRewardLastsUntilTheRollIsOver) {
    BootWithCoins(0);
    const auto reward = Spawn("components: [SelectUpgradesRoomCompletionReward]")->Find<RoomCompletionReward>();
    ASSERT_TRUE(reward->TryGetReward());
    AwaitChoice();
    Tap(Part("Skip"));
    // The reward has to last through the closing of the popup, which ends between 0.6 and 0.8 s
    // after the tap.
    Seconds(0.6f);
    EXPECT_FALSE(reward->endedGettingReward());
    Seconds(0.2f);
    EXPECT_TRUE(reward->endedGettingReward());
}

TEST_F(UpgradeRoll, ABattleRoomRollsOnlyWhenItsConfigSaysSo) {
    Boot();
    const Ref<BattleRoom> room = The<BattleRoom>();
    for (const bool rolls : {false, true}) {
        // Changed on the live config, so CanGetReward has to read the flag at each call.
        room->battleRoomConfig()->selectUpgrades = rolls;
        EXPECT_EQ(room->GetObject()->FindInChildren<SelectUpgradesRoomCompletionReward>()->CanGetReward(), rolls);
    }
}

TEST_F(UpgradeRoll, TheHandShowsUntilTheFirstChoiceEverMade) {
    for (const bool shows : {true, false}) {
        // The second pass starts after a skip in the first, so the choice has to be remembered
        // across Restart, and a skip counts as one.
        Restart();
        BootWithCoins(0);
        Roll();
        EXPECT_EQ(Part("HandPointer")->IsActiveInHierarchy(), shows);
        Tap(Part("Skip"));
        Roll();
        EXPECT_FALSE(Part("HandPointer")->IsActiveInHierarchy());
    }
}

TEST_F(UpgradeRoll, NoTouchGetsPastThePopupOrClosesIt) {
    BootWithCoins(0);
    Roll();
    std::vector<std::string> controls;
    // Samples the screen in steps of 12. Each point must hit something inside the popup, even
    // where no control lies beneath it.
    for (float x = 1; x < Screen::Size().x; x += 12) {
        for (float y = 1; y < Screen::Size().y; y += 12) {
            const TouchHit hit = TouchRouter::HitAt({x, y});
            ASSERT_TRUE(hit.object && hit.object->IsInside(*popup->GetObject())) << x << ", " << y;
            if (hit.control) controls.push_back(hit.control->GetObject()->name);
        }
    }
    EXPECT_THAT(controls, testing::Each(testing::AnyOf("Left", "Middle", "Right", "Skip")));
}

TEST_F(UpgradeRoll, EveryDescriptionFitsItsCard) {
    Boot();
    // Looked up by name, because the popup and cards members are filled only by BootWithCoins,
    // which would also cut the group down to three upgrades.
    const auto label = Named("SelectUpgradePopUp")->FindDescendant("Description");
    const Rect room = RectTransform::LocalRectOf(*label);
    Font font;
    for (const auto& config : *SelectUpgradeSettings::data()->selectableUpgradeConfigsGroup) {
        for (const PlacedLetter& letter : LayOutText(config->description, label->Find<Text>()->style, room, font)) {
            // Lays out each description with the label's own style and area; a text that is too
            // long shows up as letters below size 18 or past the edges.
            ASSERT_GE(letter.size, 18) << config->id;
            ASSERT_GE(letter.position.x, room.min.x - 0.5f) << config->id;
            ASSERT_GE(letter.position.y, room.min.y) << config->id;
        }
    }
}

}  // namespace
}  // namespace GameCore
