/*
 * Walks the hero through a treasury between two plain rooms and compares the wallet with what the
 * chest and the heap beside it hold. The wallet is set to zero before the treasury is entered, so
 * that its balance is what was paid there. Movement is steered until a condition holds, and the
 * waits that follow give flying gems time to land.
 */
#include "framework/wallet/CurrencyModel.h"
#include "game/pickups/CurrencyPlayerInteractor.h"
#include "game/pickups/GetHCView.h"
#include "game/pickups/TreasureChestView.h"
#include "tests/support/KeepTest.h"

namespace GameCore {
namespace {

using TreasureChest = Testing::KeepTest;

TEST_F(TreasureChest, HoldsTheHeroAndPaysExactlyWhatIsInIt) {
    const struct {
        int amount;
        std::size_t gems;
        // At most 35 gems fly out, all of equal worth, and the rest is paid at once. For 100 each
        // gem is worth 100 / 35 = 2, rounded down, which leaves 100 - 70 = 30. For 36 each is
        // worth 1 and 1 is left.
        int paidAtOnce;
    } cases[] = {{100, 35, 30}, {36, 35, 1}, {20, 20, 0}, {0, 0, 0}};
    for (const auto& [amount, gems, paidAtOnce] : cases) {
        SCOPED_TRACE(amount);
        Restart();
        Play({Plain(), fmt::format("{{extends: configs/rooms/stands#treasury, hcAmount: {}}}", amount), Plain()});
        const Ref<CurrencyModel> wallet = Resolve<HardCurrencyModel>();
        wallet->SetAmount(0);
        LeaveAndTurn(0);

        const Ref<SceneObject> chest = The<TreasureChestView>()->GetObject();
        const auto isOn = [chest](const char* part) { return chest->FindChild(part)->IsActiveInHierarchy(); };
        ASSERT_TRUE(Steer([&] { return chest->Position() - Hero()->Position(); }, [&] { return isOn("CloseUp"); }));
        // The stick pulls away from the chest, yet the hero must end up at the chest's own point,
        // which shows that input does not move him during the close-up.
        ASSERT_TRUE(Walk(-Axis::Forward, [&] { return isOn("Burst"); }));
        EXPECT_LT(glm::distance(Hero()->Position(), chest->FindChild("HeroPoint")->Position()), 0.05f);
        EXPECT_EQ(All<HcPlayerInteractor>(Inactive::Skipped).size(), gems);
        EXPECT_EQ(wallet->amount(), paidAtOnce);
        EXPECT_FALSE(Room(1)->isEnded());

        ASSERT_TRUE(RunUntil([] { return Room(1)->isEnded(); }));
        EXPECT_FALSE(isOn("CloseUp"));
        Seconds(3);
        EXPECT_EQ(wallet->amount(), amount);
        // Getting past the chest shows that the hero can be steered again. Leaving the room
        // afterwards must not pay a second time.
        ASSERT_TRUE(Walk(Axis::Forward, [&] { return Hero()->Position().z > chest->Position().z + 2; }));
        Leave(1);
        EXPECT_EQ(wallet->amount(), amount);
    }
}

TEST_F(TreasureChest, HasAGemHeapBesideItThatPaysOnceWhenTheHeroWalksIntoIt) {
    Play({Plain(), "configs/rooms/stands#treasury", Plain()});
    const Ref<CurrencyModel> wallet = Resolve<HardCurrencyModel>();
    wallet->SetAmount(0);
    LeaveAndTurn(0);

    const auto heaps = Room(1)->GetObject()->FindAllInChildren<GetHCView>();
    ASSERT_EQ(heaps.size(), 1u);
    const Ref<GetHCView> heap = heaps.front();
    const Vec3 spot = heap->GetObject()->Position();
    // Worked out anew at each call, since the hero moves while the spot stays.
    const auto toSpot = [&] { return spot - Hero()->Position(); };
    ASSERT_TRUE(Steer(toSpot, [&] { return heap->isCollected(); }));
    const float paid = wallet->amount();
    EXPECT_GT(paid, 0);
    Seconds(1);
    EXPECT_FALSE(heap->GetObject()->IsActiveInHierarchy());

    // Back over the spot where it lay, and long enough for any icon to land.
    const auto paysMore = [&] { return wallet->amount() > paid; };
    // False is the wanted result: the walk has to run out its limit without the wallet growing.
    EXPECT_FALSE(Steer(toSpot, paysMore, 1));
    Seconds(2);
    EXPECT_EQ(wallet->amount(), paid);
}

}  // namespace
}  // namespace GameCore
