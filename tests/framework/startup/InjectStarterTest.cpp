/*
 * Follows components through the stages that InjectStarter runs: inject, awake, start and
 * complete. StageProbe logs each hook as it is called and counts the rings it hears from the
 * shared Bell, so a test can compare both the order of the hooks and the time at which the
 * subscription exists.
 */
#include "framework/startup/InjectStarter.h"

#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using testing::ElementsAre;

struct Bell {
    TheSignal<> rung;
};

class StageProbe : public InjectableMono {
public:
    void InjectAwake() override { calls.push_back("awake"); }
    void InjectStart() override { calls.push_back("start"); }

    std::vector<std::string> calls;
    int rings = 0;

protected:
    void OnInject() override { calls.push_back("inject"); }
    void OnInjectComplete() override { calls.push_back("complete"); }
    Listeners GetListeners() override { return {Run::Get<Bell>().rung.On(this, &StageProbe::OnRung)}; }

private:
    void OnRung() { ++rings; }
};
REGISTER_TYPE(StageProbe);

class StartUp : public Testing::RunTest {
protected:
    StartUp() {
        // One frame of waiting before each later stage keeps the stages in separate frames, so a
        // probe can be added between any two.
        LoadScene(R"(
            bind: [InjectStarter]
            components: [InjectStarter: {awakeWaitFrames: 1, startWaitFrames: 1, completeWaitFrames: 1}])");
    }

    Ref<StageProbe> AddProbe() { return Spawn("components: [StageProbe]")->Find<StageProbe>(); }
};

TEST_F(StartUp, ObjectsCatchUpWithTheStagesTheyMissed) {
    std::vector<Ref<StageProbe>> probes;
    for (int stage = 0; stage < 4; ++stage) {
        probes.push_back(AddProbe());
        Frames();
    }
    // Each later probe gets its inject one place further back, behind the stages already reached,
    // but no hook is lost or repeated.
    EXPECT_THAT(probes[0]->calls, ElementsAre("inject", "awake", "start", "complete"));
    EXPECT_THAT(probes[1]->calls, ElementsAre("awake", "inject", "start", "complete"));
    EXPECT_THAT(probes[2]->calls, ElementsAre("awake", "start", "inject", "complete"));
    EXPECT_THAT(probes[3]->calls, ElementsAre("awake", "start", "complete", "inject"));
}

TEST_F(StartUp, SubscriptionsAreMadeEvenWhileDisabledAndThenFollowTheEnabledState) {
    const Ref<StageProbe> probe = AddProbe();
    const auto ringsHeardWhen = [&](bool enabled) {
        probe->SetEnabled(enabled);
        Run::Get<Bell>().rung.Dispatch();
        // Reading also resets the counter, so each result covers one dispatch.
        return std::exchange(probe->rings, 0);
    };
    EXPECT_EQ(ringsHeardWhen(false), 0);
    Frames(3);
    // The probe has been disabled throughout, yet completing the stages subscribed it. Only a
    // later change of the enabled state takes the subscription away or restores it.
    EXPECT_EQ(ringsHeardWhen(false), 1);
    EXPECT_EQ(ringsHeardWhen(true), 1);
    EXPECT_EQ(ringsHeardWhen(false), 0);
    EXPECT_EQ(ringsHeardWhen(true), 1);
}

TEST_F(StartUp, AnObjectDestroyedBetweenStagesIsSkipped) {
    Destroy(AddProbe()->GetObject());
    const Ref<StageProbe> survivor = AddProbe();
    Frames(3);
    EXPECT_EQ(survivor->calls.back(), "complete");
    // The destroyed probe must not have subscribed; the one handler is the survivor's.
    EXPECT_EQ(Run::Get<Bell>().rung.count(), 1);
}

}  // namespace
}  // namespace Vormex
