/*
 * Follows analytics events from the caller through the installed backend to the SDK or to the
 * debug history, and times how long the boot waits for the SDK. Events sent before the SDK is
 * ready are held back, so the pauses between the steps are part of what is tested. Restart begins
 * a new run in which saved data is still there.
 */
#include "engine/device/PondrelSdk.h"
#include "engine/storage/SaveFiles.h"
#include "framework/analytics/DebugAnalytics.h"
#include "framework/analytics/PondrelInitializeCallback.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using testing::ElementsAre;

class Analytics : public Testing::RunTest {
protected:
    // Looked up at each call and not kept, because tests go on using it after a Restart.
    static PondrelSdk& Sdk() { return Run::Get<PondrelSdk>(); }

    IAnalytics& Backend(bool isDebug = false) {
        LoadScene(fmt::format("components: [AnalyticsInstaller: {{isDebug: {}}}]", isDebug));
        return *Resolve<IAnalytics>();
    }
};

TEST_F(Analytics, EarlyEventsAreReplayedByKindAndLevelEndsDropped) {
    Backend().SendDesignEvent("from a scene that is gone");
    IAnalytics& analytics = Backend();
    analytics.SendDesignEvent("A");
    analytics.SendCheckpoint("C");
    analytics.SendLevelStarted(3);
    analytics.SendEvent("B", "G");
    analytics.SendLevelCompleted();
    analytics.SendLevelFailed("Early");
    // By the end of this wait the held events have come out grouped by kind, so G_B overtakes C
    // although it was sent later. The two level ends from before the wait are dropped, while the
    // one after it goes through.
    Seconds(0.5f);
    analytics.SendLevelFailed("Failed");
    EXPECT_THAT(Sdk().Recent(), ElementsAre("DesignEvent A", "DesignEvent G_B", "Checkpoint C", "LevelStarted 3",
                                            "LevelFailed Failed"));
}

TEST_F(Analytics, OnceMeansOnceForEachInstallation) {
    for (const std::size_t expected : {3, 0}) {
        Restart();
        Seconds(0.5f);
        IAnalytics& analytics = Backend();
        IAnalyticsExtesions::SendEventOnlyOnce(analytics, "First");
        // The same name counts separately with a group and as a checkpoint, which makes three
        // events in the first run and none in the second.
        IAnalyticsExtesions::SendEventOnlyOnce(analytics, "First", "Group");
        IAnalyticsExtesions::SendCheckpointOnlyOnce(analytics, "First");
        EXPECT_EQ(Sdk().Recent().size(), expected);
    }
}

TEST_F(Analytics, TheDebugBackendLoadsLateAndAppendsToItsHistory) {
    // The reference cast throws if the installer chose another backend.
    auto& analytics = dynamic_cast<DebugAnalytics&>(Backend(true));
    for (const int level : {1, 2}) {
        analytics.SendLevelStarted(level);
        analytics.SaveAllKeyEvents();
        Seconds(0.8f);
        EXPECT_EQ(analytics.isLoaded(), level == 2);
    }
    EXPECT_THAT(Run::Get<SaveFiles>().Load("LevelStarted", "Analytics/History.save", std::vector<std::string>()),
                ElementsAre("StartLevel1", "StartLevel2"));
    EXPECT_THAT(Sdk().Recent(), testing::IsEmpty());
}

TEST_F(Analytics, TheBootWaitsForTheSdkButNoLongerThanEightSeconds) {
    for (const auto& [sdkTime, expected] : {std::pair(0.0, 0.0), {2, 2}, {9, 8}}) {
        Restart();
        Time::SetScale(0);
        Sdk().SetInitializationTime(sdkTime);
        LoadScene("components: [PondrelInitializeCallback: {destroyAfterInitialize: false}]");
        const auto callback = The<PondrelInitializeCallback>();
        ASSERT_TRUE(RunUntil([&] { return callback->initialized(); }));
        EXPECT_NEAR(Time::UnscaledNow(), expected, 0.05);
        // With an SDK time of 9 the wait gives up at 8, and this pause lets the late answer
        // arrive. It must not dispatch a second time.
        Seconds(10);
        EXPECT_EQ(callback->onInitialize.dispatchCount(), 1);
    }
    Spawn("{name: Boot, components: [PondrelInitializeCallback]}");
    Frames();
    EXPECT_FALSE(Named("Boot")->Find<PondrelInitializeCallback>());
}

}  // namespace
}  // namespace Vormex
