#include "framework/wallet/CurrencyModel.h"
#include "game/pickups/CurrencyPlayerInteractor.h"
#include "game/pickups/TreasureChestView.h"
#include "tests/support/KeepTest.h"

namespace GameCore {
namespace {

using TreasureChest = Testing::KeepTest;

TEST_F(TreasureChest, HoldsTheHeroAndPaysExactlyWhatIsInIt) {
    const struct {
        int amount;
        std::size_t gems;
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
        ASSERT_TRUE(Walk(-Axis::Forward, [&] { return isOn("Burst"); }));
        EXPECT_LT(glm::distance(Hero()->Position(), chest->FindChild("HeroPoint")->Position()), 0.05f);
        EXPECT_EQ(All<HcPlayerInteractor>(Inactive::Skipped).size(), gems);
        EXPECT_EQ(wallet->amount(), paidAtOnce);
        EXPECT_FALSE(Room(1)->isEnded());

        ASSERT_TRUE(RunUntil([] { return Room(1)->isEnded(); }));
        EXPECT_FALSE(isOn("CloseUp"));
        Seconds(3);
        EXPECT_EQ(wallet->amount(), amount);
        ASSERT_TRUE(Walk(Axis::Forward, [&] { return Hero()->Position().z > chest->Position().z + 2; }));
        Leave(1);
        EXPECT_EQ(wallet->amount(), amount);
    }
}

}  // namespace
}  // namespace GameCore
