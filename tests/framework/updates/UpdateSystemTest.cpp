/*
 * Tests how objects join and leave the passes of the update loop, and how routines outlive a
 * scene. Member writes one letter per call, so a string shows both which passes reached it and in
 * what order. Starts and stops are requested first and then observed by running frames.
 */
#include "framework/updates/UpdateSystem.h"

#include "framework/updates/Coroutines.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using namespace UpdateSystemExt;

template <class Base>
struct Member : Base, IUpdatable, ISecondUpdatable, IFixedUpdatable, ILateUpdatable, ITickUpdatable {
    void OnSystemUpdate(float deltaTime) override {
        calls += 'u';
        lastDelta = deltaTime;
        // Runs after the letter is written, so a call whose callback throws still counts.
        if (onUpdate) onUpdate();
    }
    void OnSystemSecondUpdate(float) override { calls += 's'; }
    void OnSystemFixedUpdate(float) override { calls += 'f'; }
    void OnSystemLateUpdate(float) override { calls += 'l'; }
    void OnSystemTickUpdate(float) override { calls += 't'; }
    float UpdateTickRate() const override { return 1; }

    std::string calls;
    // Starts at a value no frame passes, so a later 0 proves that an update came with a delta of
    // 0.
    float lastDelta = -1;
    std::function<void()> onUpdate;
};

class UpdateLoop : public Testing::RunTest {
protected:
    Ref<SceneObject> scene = LoadScene("name: Scene");
    Member<Object> first;
    Member<Object> second;
};

// One frame runs between start and stop, so each letter stands for one pass. A late call would add
// an l, which neither string has.
TEST_F(UpdateLoop, PassesRunInOrderAndAComponentJoinsFewerOfThem) {
    const auto component = scene->Add<Member<Component>>();
    StartAllUpdates(&first);
    StartAllUpdates(component);
    Frames();
    StopAllUpdates(&first);
    StopAllUpdates(component);
    Frames();
    EXPECT_EQ(first.calls, "fust");
    EXPECT_EQ(component->calls, "fu");
}

TEST_F(UpdateLoop, TheLastCallBeforeAPassDecides) {
    StartUpdate(&second);
    StopUpdate(&second);
    StopUpdate(&first);
    StartUpdate(&first);
    StartUpdate(&first);
    // Joining during a pass takes effect in the next one: second misses the first frame and is
    // called once in two. Repeated starts don't double the calls.
    first.onUpdate = [&] { StartUpdate(&second); };
    Frames(2);
    EXPECT_EQ(first.calls, "uu");
    EXPECT_EQ(second.calls, "u");
}

TEST_F(UpdateLoop, AMemberThatThrowsIsDroppedUnlessItHasJustJoinedAgain) {
    first.onUpdate = [] { throw std::runtime_error("broken"); };
    // Only the first call joins again and then throws, by running first's callback directly, which
    // adds no letter to first. Later calls return early, so second is called in all three frames.
    second.onUpdate = [&] {
        if (second.calls.size() > 1) return;
        StartUpdate(&second);
        first.onUpdate();
    };
    StartUpdate(&first);
    StartUpdate(&second);
    Frames(3);
    EXPECT_EQ(first.calls, "u");
    EXPECT_EQ(second.calls, "uuu");
    const auto logged = testing::StartsWith("[Update] Unhandled ex:: broken Stack: ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(logged, logged));
}

TEST_F(UpdateLoop, MembersThatDieWithTheirSceneAreNeverCalledAndOthersGoOn) {
    int calls = 0;
    // The first component lives through one frame and the second through none, so calls must stay
    // at 1 after the scene is replaced.
    for (int frames : {1, 0}) {
        const auto doomed = scene->Add<Member<Component>>();
        doomed->onUpdate = [&] { ++calls; };
        StartAllUpdates(doomed);
        Frames(frames);
    }
    StartUpdate(&first);
    LoadScene("name: Next");
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first.calls, "uu");
}

TEST_F(UpdateLoop, TicksFollowTheGamesTimeAndUpdatesTheLoopsOwnScaleToo) {
    SetTimeScale(2);
    StartTickUpdate(&first);
    StartUpdate(&second);
    // The loop's own scale doubles TimeTotal to 5 but leaves the ticks alone: 2.5 seconds at one
    // tick a second give ticks at 0, 1 and 2.
    Seconds(2.5f);
    EXPECT_EQ(first.calls, "ttt");
    EXPECT_NEAR(TimeTotal(), 5, 0.05f);

    Time::SetScale(0);
    Seconds(2);
    EXPECT_EQ(first.calls, "ttt");
    EXPECT_EQ(second.lastDelta, 0);
}

// Counts once before the first wait, so 1.05 seconds give 1 + 10 = 11, give or take a frame. The
// routine keeps the reference, so the counter must outlive it.
Routine CountTenths(int& tenths) {
    for (;; co_await WaitSeconds(0.1f)) ++tenths;
}

TEST_F(UpdateLoop, TheRoutineHostIsMadeOnceAndCarriesItsRoutinesAcrossScenes) {
    int tenths = 0;
    const RoutineHandle counting = Coroutines::StartRoutine(CountTenths(tenths));
    const Ref<Coroutines> host = Coroutines::instance();
    LoadScene("name: Next");
    Seconds(1.05f);
    EXPECT_EQ(Coroutines::instance(), host);
    EXPECT_NEAR(tenths, 11, 1);
    Coroutines::StopRoutine(counting);
    const int stoppedAt = tenths;
    Seconds(0.5f);
    EXPECT_EQ(tenths, stoppedAt);
    // Stopping it again once the host is gone is harmless.
    Destroy(host->GetObject());
    Frames();
    Coroutines::StopRoutine(counting);
}

}  // namespace
}  // namespace Vormex
