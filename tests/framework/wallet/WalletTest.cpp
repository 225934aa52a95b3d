/*
 * Tests the currency model, its on-screen counters and the icons that fly from a start point to a
 * counter. The fixture loads a scene with installers, camera, canvas, one counter and the fly-in
 * templates, then resolves the coin model and borrows a start point over the world origin. Payment
 * and completion callbacks append to one list, so a test checks amounts and order together. Time
 * passes only through Seconds, Frames and RunUntil.
 */
#include "engine/ui/Image.h"
#include "framework/wallet/CollectCurrencyPoints.h"
#include "framework/wallet/CurrencyDisplay.h"
#include "framework/wallet/CurrencyFlyInAnimation.h"
#include "framework/wallet/IconFlyInAnimation.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Wallet : public Testing::RunTest {
protected:
    Wallet() {
        LoadScene(R"(
            components: [SoftCurrencyInstaller, HardCurrencyInstaller]
            children:
              - {name: Camera, position: [0, 0, -10], bind: [CameraRef], components: [Camera, CameraRef]}
              - name: Screen
                bind: [CanvasRef]
                components: [Canvas, CanvasRef]
                children:
                  - {name: Coins, template: templates/ui/coin_counter, components: [RectTransform: {anchor: TopRight}]}
                  - {name: FlyIns, template: templates/game/fly_ins})");
        coins = Resolve<SoftCurrencyModel>();
        flyIn = The<SoftCurrencyFlyInAnimation>();
        start = The<CollectCurrencyPoints>()->GetPoint(Vec3(0));
    }

    static std::string CounterText() { return Named("Amount")->Find<Text>()->text; }
    Handler<int> Pay() {
        return {&listener, [this](int share) { shares.push_back(share); }};
    }
    Handler<> Complete() {
        return {&listener, [this] { shares.push_back(Completed); }};
    }

    // No payment in these tests is negative, so this mark can't be mistaken for a share.
    static constexpr int Completed = -1;
    Ref<CurrencyModel> coins;
    Ref<CurrencyFlyInAnimation> flyIn;
    Ref<RectTransform> start;
    std::vector<int> shares;
};

TEST_F(Wallet, RefusesWhatItShouldAndNeverGoesBelowZero) {
    std::vector<std::string> heard;
    coins->onChange().On(&listener, [&](float value) { heard.push_back(fmt::format("is {}", value)); });
    coins->earned.On(&listener, [&](float value) { heard.push_back(fmt::format("+{}", value)); });
    coins->used.On(&listener, [&](float value) { heard.push_back(fmt::format("-{}", value)); });

    coins->Earn(0);
    coins->Earn(-3);
    coins->Earn(5);
    EXPECT_FALSE(coins->TryUse(5.01f));
    EXPECT_FALSE(coins->TryUse(0));
    EXPECT_TRUE(coins->TryUse(5));
    coins->Earn(5, false);
    coins->Use(8);
    // Zero and negative earnings are silent, as are refused uses. A change is announced before the
    // earning or use that caused it. Earning with false reports only the new balance, and using 8
    // of 5 stops at 0 yet reports the full 8.
    EXPECT_THAT(heard, ElementsAre("is 5", "+5", "is 0", "-5", "is 5", "is 0", "-8"));
}

TEST_F(Wallet, ACounterRoundsDownShortensAndPulses) {
    EXPECT_EQ(CounterText(), "0");
    Seconds(1);
    coins->Earn(12.5f);
    // The counter rounds 12.5 down, while intAmount gives 13 for the same balance.
    EXPECT_EQ(CounterText(), "12");
    EXPECT_EQ(coins->intAmount(), 13);
    EXPECT_GT(Named("Coins")->LocalScale().x, 1);
    coins->SetAmount(1234);
    EXPECT_EQ(CounterText(), "1.2K");
}

TEST_F(Wallet, TheFirstCounterIsTheMainOneUntilAnotherAsksAndADestroyedOneIsLeftAlone) {
    const Ref<CurrencyDisplay> first = The<CurrencyDisplay>();
    Spawn("template: templates/ui/coin_counter");
    // A second counter that doesn't ask to be the main one leaves the first in place.
    EXPECT_EQ(flyIn->currencyDisplay(), first);
    const Ref<SceneObject> main =
        Spawn("{template: templates/ui/coin_counter, components: [SoftCurrencyDisplay: {mainDisplay: true}]}");
    EXPECT_EQ(flyIn->currencyDisplay(), main->Find<CurrencyDisplay>());
    Destroy(main);
    Frames();
    // The destroyed counter had been the main one; earning must still reach the first without
    // touching it.
    coins->Earn(7);
    EXPECT_EQ(CounterText(), "7");
}

TEST_F(Wallet, TheSharesOfAFlyInAddUpAndItAlwaysCompletes) {
    const struct {
        int amount;
        // Each icon carries the amount divided by the icon count, rounded down, and the last adds
        // the remainder: 25 over 10 gives nine times 2, then 2 + 5 = 7. Small amounts use fewer
        // icons, so 3 gives three ones. With an amount of 0, or no icons allowed, there is still
        // one payment before completion.
        int maxIcons;
        std::vector<int> expected;
    } cases[] = {{25, 10, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7, Completed}},
                 {3, 10, {1, 1, 1, Completed}},
                 {0, 10, {0, Completed}},
                 {9, 0, {9, Completed}}};
    for (const auto& [amount, maxIcons, expected] : cases) {
        CurrencyFlyInAnimationSettings settings;
        settings.MaxViewsCount = maxIcons;
        flyIn->Earn(amount, start, Pay(), Complete(), settings);
        Seconds(2.1f);
        // The exchange empties the list for the next case.
        EXPECT_EQ(std::exchange(shares, {}), expected);
        EXPECT_THAT(All<CanvasAnimateItem>(Inactive::Skipped), IsEmpty());
    }

    // One whose data gives no icon count flies nothing and pays everything at once.
    Spawn("components: [SoftCurrencyFlyInAnimation]")
        ->Find<CurrencyFlyInAnimation>()
        ->Earn(6, start, Pay(), Complete());
    Frames();
    EXPECT_THAT(shares, ElementsAre(6, Completed));
}

TEST_F(Wallet, IconsWaitForTheLastPopOutAndThenLandOnTheCounter) {
    flyIn->Earn(10, start, Pay(), Complete(), CurrencyFlyInAnimationSettings::Default());
    const Ref<SceneObject> first = start->GetObject()->Children().front();
    Seconds(0.7f);
    // By now the first icon has popped out 10 to 20 units sideways at full size. It then holds
    // there, and nothing is paid for another 0.75 seconds.
    EXPECT_THAT(std::abs(first->LocalPosition().x), testing::AllOf(testing::Ge(10), testing::Le(20)));
    EXPECT_EQ(first->LocalScale(), Vec3(1));
    Seconds(0.75f);
    EXPECT_THAT(shares, IsEmpty());

    Vec3 lastSeen{};
    ASSERT_TRUE(RunUntil(
        [&] {
            // Recorded only while the icon is active, so this keeps the last place it was seen
            // before landing.
            if (first->IsActiveSelf()) lastSeen = first->Position();
            return !shares.empty();
        },
        0.15f));
    const Vec3 counter = flyIn->icon()->GetObject()->Position();
    // One frame short of landing, the icon may still be off the counter, so up to 15% of the whole
    // path is allowed.
    EXPECT_LT(Distance(lastSeen, counter), 0.15f * Distance(start->GetObject()->Position(), counter));
}

TEST_F(Wallet, OnlyAnIndependentFlyInMovesWhilePaused) {
    Time::SetScale(0);
    // The flag is read when a fly-in starts: setting it afterwards doesn't release the first one,
    // so only the second pays.
    flyIn->isIndependentTweensUpdate = false;
    flyIn->Use(2, start, Pay(), Complete());
    flyIn->isIndependentTweensUpdate = true;
    flyIn->Use(1, start, Pay(), Complete());
    Seconds(3);
    EXPECT_THAT(shares, ElementsAre(1, Completed));
}

TEST_F(Wallet, AnyPictureCanFlyWithItsOwnIconLimit) {
    const Ref<SceneObject> object = Spawn(R"(
        components:
          - IconFlyInAnimation: {pool: ., maxViewsCount: 5}
          - CanvasIconAnimateItemPool:
              pool: {template: {components: [RectTransform, CanvasGroup, Image, CanvasIconAnimateItem: {image: .}]}})");
    const Ref<Sprite> star = Run::Get<Assets>().Load<Sprite>("sprites/icons/star.svg");
    // The limit of 2 given here overrides the component's 5: 7 over 2 is 3, and the last icon
    // carries 3 + 1 = 4.
    object->Find<IconFlyInAnimation>()->Use(star, 7, flyIn->icon(), start, Pay(), Complete(), 2);
    EXPECT_EQ(start->GetObject()->FindInChildren<Image>()->sprite, star);
    Seconds(2);
    EXPECT_THAT(shares, ElementsAre(3, 4, Completed));
}

TEST_F(Wallet, StartPointsLieOverTheirWorldPointAndAreReused) {
    // The camera looks straight along the axis through the origin, so that point falls on the
    // middle of the screen.
    EXPECT_EQ(Vec2(start->GetObject()->Position()), Screen::Size() / 2.0f);
    const Ref<CollectCurrencyPoints> points = The<CollectCurrencyPoints>();
    EXPECT_NE(points->GetPoint(Vec3(0)), start);
    points->ReturnPoint(start);
    // The returned point is handed out again for a new world position, and a frame passes before
    // its place on screen is read.
    EXPECT_EQ(points->GetPoint(Axis::Right), start);
    Frames();
    EXPECT_GT(start->GetObject()->Position().x, Screen::Size().x / 2);
}

}  // namespace
}  // namespace Vormex
