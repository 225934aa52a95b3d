#include "engine/storage/SaveDisk.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/widgets/SaveTroubleNotice.h"
#include "tests/game/menu/MenuFixture.h"

namespace GameCore {
namespace {

class SaveNotice : public MenuFixture {
protected:
    static Ref<SceneObject> Panel() { return Named("SaveNotice")->FindDescendant("Panel"); }
    static float Shown() { return Panel()->Find<CanvasGroup>()->alpha; }
    static std::string Said() { return Panel()->FindDescendant("Label")->Find<Text>()->text; }
    static bool TroubleIcon() { return Panel()->FindDescendant("Trouble")->IsActiveSelf(); }

    /// A coin earned is a store of the wallet's file.
    void StoreAndSettle() {
        Resolve<SoftCurrencyModel>()->Earn(10);
        Frames();
        Run::Get<SaveDisk>().Wait();
        Seconds(SaveTroubleNotice::SlideSeconds + 0.1f);
    }
};

TEST_F(SaveNotice, TellsOnceWhileStoresFailAndOnceWhenTheyLandAgainAndTakesNoTouch) {
    Boot();
    StoreAndSettle();
    EXPECT_EQ(Shown(), 0) << "a notice while every store lands";

    Run::Get<SaveDisk>().failsWhen = [](SaveDisk::Operation) { return true; };
    StoreAndSettle();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Said(), "Progress can't be saved: the disk is full.");
    EXPECT_TRUE(TroubleIcon());
    EXPECT_FALSE(Testing::CanTouch(Panel()));
    // The next scene goes on with the notice, and ends it when it was due.
    Run::Get<Scenes>().LoadNow("GameScene");
    Seconds(1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Said(), "Progress can't be saved: the disk is full.");
    Seconds(SaveTroubleNotice::TroubleSeconds - 1);
    EXPECT_EQ(Shown(), 0);
    // Told once: the stores that go on failing say no more.
    StoreAndSettle();
    EXPECT_EQ(Shown(), 0);

    Run::Get<SaveDisk>().failsWhen = {};
    StoreAndSettle();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Said(), "Progress is saved again.");
    EXPECT_FALSE(TroubleIcon());
    Seconds(SaveTroubleNotice::SavedSeconds);
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
}  // namespace GameCore
