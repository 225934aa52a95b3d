#include "framework/loading/LoadingSettings.h"
#include "framework/loading/SceneChanger.h"
#include "game/banners/EndLevelPopUp.h"
#include "game/banners/RoomClearedInfoView.h"
#include "game/pickups/CurrencySpawnManager.h"
#include "game/pickups/GetHCView.h"
#include "tests/support/QuietLevelTest.h"

namespace Testing {
namespace {

constexpr auto Heap = "{template: templates/pickups/gem_heap, components: [GetHCView: {amount: 23}]}";

class PickupsTest : public QuietLevelTest {
protected:
    /// Beyond the reach of the hero's magnet.
    static Vec3 FarAway() { return HeroPosition() + Vec3(0, 0.5f, 12); }

    static Ref<ScPlayerInteractor> DropCoin(int amount, bool autoMagnet = true) {
        const auto coin = The<ScSpawnManager>()->SpawnAtPoint(FarAway(), 0, 1, autoMagnet);
        coin->SetAmount(amount);
        return coin;
    }

    /// Drops a coin of 1 every few frames, so that afterwards one is at each point of the way to the wallet.
    int DropStreamOfCoins() {
        constexpr int Count = 40;
        DropCoin(1, false);
        for (int i = 1; i < Count; ++i) {
            Frames(4);
            DropCoin(1);
        }
        return Count;
    }
};

TEST_F(PickupsTest, ACoinHopsWaitsForTheHeroAndPaysWhenItsIconLands) {
    StartLevel();
    const auto coin = DropCoin(5, false);
    Seconds(3);
    EXPECT_NEAR(coin->GetObject()->Position().z, FarAway().z, 0.01f);

    Hero()->GetObject()->SetPosition(FarAway() * Vec3(1, 0, 1));
    ASSERT_TRUE(RunUntil([&] { return !coin->isTook; }, 1));
    EXPECT_EQ(Coins(), 0);
    Seconds(2);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(PickupsTest, AGemComesByItselfButCannotBeTakenWhileItHops) {
    const auto gem = The<HcSpawnManager>()->SpawnAtPoint(HeroPosition() + Vec3(0, 0.5f, 0), 0, 0.1f, true);
    gem->SetAmount(3);
    Seconds(0.55f);
    EXPECT_TRUE(gem->isTook);
    Seconds(2);
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(PickupsTest, ACoinReusedBeforeItsIconLandsPaysBothAmountsOnce) {
    const auto coin = DropCoin(100);
    coin->OnInteract();
    coin->OnInteract();
    int others = 0;
    while (DropCoin(1) != coin) ++others;
    Seconds(5);
    EXPECT_EQ(Coins(), 100 + others + 1);
}

TEST_F(PickupsTest, NoCoinIsLostWithALeftRoomOrInTheTurn) {
    StartLevel();
    int dropped = 0;
    // All but the first stream begin in a turn, with coins that a left room gave back.
    for (int room = 0; room < 3; ++room) {
        dropped += DropStreamOfCoins();
        LeaveRoom();
    }
    Seconds(3);
    EXPECT_EQ(Coins(), dropped);
    EXPECT_EQ(TextOf(Named("TopBar")->FindDescendant("Coins")), std::to_string(Coins()));
}

TEST_F(PickupsTest, NothingIsLostWhenTheLevelEndsHoweverFastItIsClaimed) {
    StartLevel();
    int dropped = DropStreamOfCoins();
    Spawn(Heap)->Find<GetHCView>()->CollectReward();
    The<LevelManager>()->CompleteLevel();
    The<CompleteLevelPopUp>()->OnClickClaim();
    AwaitLoadedScene();
    EXPECT_EQ(Gems(), CompleteReward + 23);
    EXPECT_EQ(Coins(), dropped);

    dropped += DropStreamOfCoins();
    Hero()->healthModule()->Die();
    ASSERT_TRUE(RunUntil([] { return The<LevelManager>()->isCompleted(); }));
    // A coin may still fall once the level has ended.
    DropCoin(9);
    dropped += 9;
    Frames(1);
    The<FailLevelPopUp>()->OnClickClaim();
    AwaitLoadedScene();
    EXPECT_EQ(Coins(), dropped);

    // A cleared room's banner, its icons not yet out, in the air or home when the scene goes. The bar is cut
    // short so that the scene can go before the banner has popped in.
    SceneChanger::loadingSettings()->preLoadingDuration = 0.05f;
    for (const float beforeTheEnd : {0.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(beforeTheEnd);
        const int coins = Coins();
        const int gems = Gems();
        The<RoomClearedInfoView>()->SetReward(40, 6);
        The<RoomClearedInfoView>()->Show();
        Seconds(beforeTheEnd);
        The<LevelManager>()->CompleteLevel();
        The<CompleteLevelPopUp>()->OnClickClaim();
        AwaitLoadedScene();
        EXPECT_EQ(Coins(), coins + 40);
        EXPECT_EQ(Gems(), gems + CompleteReward + 6);
    }
}

TEST_F(PickupsTest, AGemHeapPaysOnceAndGoes) {
    const auto heap = Spawn(Heap);
    for (const Vec3& place : {HeroPosition(), FarAway(), HeroPosition()}) {
        heap->SetPosition(place);
        Frames(3);
    }
    const auto view = heap->Find<GetHCView>();
    EXPECT_FALSE(view->isCollected());
    Seconds(3);
    EXPECT_EQ(Gems(), 23);
    EXPECT_TRUE(view->isCollected());
    EXPECT_EQ(view->onCollected.dispatchCount(), 1);
    EXPECT_FALSE(heap->IsActiveSelf());
}

}  // namespace
}  // namespace Testing
