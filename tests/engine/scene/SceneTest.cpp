/*
 * Checks the life of a scene: injection, hooks, destruction, copying, loading, poses and routines.
 * Most tests spawn objects from text, let frames pass and compare the trace that their probes
 * left. Trace::Take empties the trace, so it is also called to drop the lines of a setup before
 * the part under test.
 */
#include "engine/inject/Installer.h"
#include "tests/engine/scene/Probe.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

REGISTER_TYPE(Probe);

class Ledger : public Service {
public:
    // The text tells whether the injected probe could still be reached. The unload test expects
    // plain "dispose", so services must be disposed of while references to the scene's components
    // still hold.
    void Dispose() override { Trace::Add(probe ? "dispose" : "dispose, too late"); }
    Injected<Probe> probe{this};
};

class LedgerInstaller : public Installer {
    void InstallBindings(Container& container) override { container.Bind<Ledger>(); }
};
REGISTER_TYPE(LedgerInstaller);

/// Instantiates a template under itself while it is being injected.
class Builder : public Component {
    void Describe(Fields& fields) override { fields.Required("part", _part); }
    // Needs the container during Construct, so injected fields must be filled in before that hook
    // runs.
    void Construct() override { _container->Instantiate(_part, GetObject()); }

    Ref<SceneObject> _part;
    Injected<Container> _container{this};
    Injected<Ledger> _ledger{this};
};
REGISTER_TYPE(Builder);

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

using Scene = RunTest;

TEST_F(Scene, IsInjectedWholeBeforeAnyHookAndUnloadsInPhases) {
    LoadScene(R"(
        name: A
        bind: [Probe]
        components: [Builder: {part: {name: Built, components: [Probe]}}, Probe, LedgerInstaller]
        children: [{name: Off, active: false, components: [Probe]}])");
    // Built comes first because Builder stands before Probe in A's component list and instantiates
    // its part at once. Off is inactive, so it is injected but neither created nor enabled.
    EXPECT_THAT(Trace::Take(), ElementsAre("Built:inject", "A:inject", "Off:inject", "A:create", "Built:create",
                                           "A:enable", "Built:enable"));
    const Ref<Ledger> ledger = Resolve<Ledger>();

    LoadScene("name: Next");
    // Off is not in this list: it was never created, so it has nothing to disable or destroy.
    EXPECT_THAT(Trace::Take(), ElementsAre("A:disable", "Built:disable", "A:destroy", "Built:destroy", "dispose"));
    EXPECT_FALSE(ledger);
}

TEST_F(Scene, AMissingBindingNamesWhoNeedsWhat) {
    LoadScene("components: [Builder: {part: {name: Part}}]");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Builder needs a Ledger")));
}

TEST_F(Scene, HooksRunInFrameOrderAndTheOnceOnlyHooksOnlyOnce) {
    const Ref<SceneObject> object = Spawn("{name: A, components: [Probe]}");
    Trace::Take();
    Frames(2);
    // The first frame after the spawn runs no step. The second runs one, before OnFrame.
    EXPECT_THAT(Trace::Take(), ElementsAre("A:first", "A:frame", "A:late", "A:step", "A:frame", "A:late"));

    object->SetActive(false);
    Frames();
    object->SetActive(true);
    EXPECT_THAT(Trace::Take(), ElementsAre("A:disable", "A:enable"));

    Time::SetScale(0);
    Frames();
    EXPECT_THAT(Trace::Take(), ElementsAre("A:frame", "A:late"));
}

TEST_F(Scene, ALongFrameIsCappedAndSplitIntoSteps) {
    Spawn("{name: A, components: [Probe]}");
    Frames();
    Trace::Take();
    Run::Current().Frame(5);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    // Five seconds are cut to 0.1, which at 60 steps a second makes 6 steps rather than 300.
    EXPECT_EQ(std::ranges::count(Trace::Take(), "A:step"), 6);
}

TEST_F(Scene, AFailingHookIsLoggedAndTheFrameGoesOn) {
    Spawn("{name: A, components: [Probe: {failsIn: frame}], children: [{name: B, components: [Probe]}]}");
    Frames();
    EXPECT_THAT(Trace::Take(), testing::Contains("B:frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre("OnFrame of Probe on A: broken"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryReference) {
    const Ref<Probe> probe = Spawn("children: [components: [Probe]]")->FindInChildren<Probe>();
    const Identity identity = probe;
    Event<> event;
    event.Add(probe, [] { FAIL(); });
    // The probe sits on a child, so destroying the parent must take it along.
    Destroy(probe->GetObject()->Parent());
    EXPECT_TRUE(probe);

    Frames();
    const Ref<Probe> successor = Spawn("children: [components: [Probe]]")->FindInChildren<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->SetEnabled(false), std::logic_error);
    EXPECT_NE(identity, Identity(successor));
    // The listener was added on behalf of the destroyed probe. Raising the event must pass it
    // over, or FAIL is reached.
    event.Raise();
}

TEST_F(Scene, ACopysReferencesLeadIntoTheCopyOrStillOutside) {
    LoadScene(R"(
        children:
          - name: Outside
          - name: Original
            components: [Probe: {target: $Outside, friends: [./Arm]}]
            children: [{name: Arm, components: [Probe]}])");
    const Ref<Probe> original = Named("Original")->Find<Probe>();
    original->count = 7;
    const Ref<Probe> copy = Instantiate(original);
    EXPECT_EQ(copy->count, 7);
    EXPECT_EQ(copy->target, Named("Outside"));
    // The friend was given as a path below Original, so in the copy it must lead to the copy's own
    // Arm. The target lies outside and stays the same object.
    EXPECT_EQ(copy->friends.at(0)->GetObject()->Parent(), copy->GetObject());
}

TEST_F(Scene, ALoadWaitsForLeaveAndSparesKeptObjectsAndTheTimeScale) {
    Run::Get<Assets>().Files().AddText("scenes/Next", "name: Next");
    const Ref<SceneObject> old = LoadScene("children: [name: Kept]");
    const Ref<SceneObject> kept = Named("Kept");
    KeepAcrossScenes(kept);
    Time::SetScale(0);
    const Ref<SceneLoad> load = Run::Get<Scenes>().Prepare("Next");
    Frames(2);
    EXPECT_TRUE(old);

    load->AllowActivation();
    Frames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Run::Get<Scenes>().Current()->name, "Next");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Scene, ChildrenAreCarriedAndKeepTheirWorldPoseAcrossParents) {
    const Ref<SceneObject> parent =
        Spawn("{position: [1, 0, 0], scale: 2, children: [{name: C, position: [0, 0, 1]}]}");
    const Ref<SceneObject> child = Named("C");
    ExpectNear(child->Position(), {1, 0, 2});
    parent->SetLocalRotation(Euler({0, 90, 0}));
    // A turn of 90 degrees about Y takes +Z to +X. The child's offset of 1, doubled by the
    // parent's scale, moves it from (1, 0, 2) to (3, 0, 0).
    ExpectNear(child->Position(), {3, 0, 0});

    child->SetParent(nullptr);
    ExpectNear(child->Position(), {3, 0, 0});
    ExpectNear(child->Forward(), Axis::Right);
    ExpectNear(child->LocalScale(), Vec3(2));

    parent->SetLocalScale(0);
    child->SetParent(parent);
    // A world position cannot be divided by a scale of zero, so the local position has to come out
    // as zero and not as infinity or NaN.
    ExpectNear(child->LocalPosition(), Vec3(0));
}

TEST(Space, IsLeftHandedWithAnglesAppliedZThenXThenY) {
    ExpectNear(Euler({90, 0, 0}) * Axis::Forward, -Axis::Up);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right. Another order
    // would end on another axis.
    ExpectNear(Euler({90, 90, 90}) * Axis::Right, Axis::Right);
    ExpectNear(EulerAngles(Euler({-20, 200, 35})), {340, 200, 35});
    ExpectNear(EulerAngles(LookRotation({-1, 0, 0})), {0, 270, 0});
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-3);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(2.5), 2);
}

class Routines : public RunTest {
protected:
    Routine Count(Wait wait) {
        for (;;) {
            ++steps;
            co_await wait;
        }
    }

    Routine DoThenCount(std::function<void()> action) {
        action();
        co_await Count(NextFrame());
    }

    Routine StartSuccessorLater() {
        co_await NextFrame();
        // Stopping its own handle does not cut the routine off at once: it runs on to its next
        // co_await and is not resumed from there.
        handle.Stop();
        handle = host->StartRoutine(Count(NextFrame()));
        co_await NextFrame();
        ADD_FAILURE() << "A stopped routine ran on.";
    }

    Ref<Probe> host = Spawn("components: [Probe]")->Find<Probe>();
    RoutineHandle handle;
    int steps = 0;
};

TEST_F(Routines, RunTheirFirstStepAtOnceAndThenWait) {
    struct Case {
        Wait wait;
        float timeScale;
        int stepsInASecond;
    };
    for (const Case& c : {Case{WaitSeconds(0), 1, 60}, Case{WaitSeconds(0.25f), 1, 4}, Case{WaitSeconds(0.25f), 0, 0},
                          Case{WaitRealSeconds(0.25f), 0, 4}, Case{NextStep(), 0, 0}, Case{EndOfFrame(), 0, 60}}) {
        Time::SetScale(c.timeScale);
        handle = host->StartRoutine(Count(c.wait));
        // Takes the first step out of the count, so that the number below holds just the steps
        // made after waiting.
        EXPECT_EQ(std::exchange(steps, 0), 1);
        Seconds(1);
        EXPECT_EQ(std::exchange(steps, 0), c.stepsInASecond);
        handle.Stop();
    }
}

TEST_F(Routines, StopWithTheirObjectEvenInTheFirstStep) {
    handle = host->StartRoutine(DoThenCount([this] { host->GetObject()->SetActive(false); }));
    host->GetObject()->SetActive(true);
    Frames(3);
    EXPECT_FALSE(handle.IsRunning());
    // The step in which the object is switched off still runs to its first wait, which counts
    // once. Switching the object on again does not resume the routine.
    EXPECT_EQ(steps, 1);
}

TEST_F(Routines, MayStopThemselvesAndStartASuccessor) {
    handle = host->StartRoutine(StartSuccessorLater());
    Frames(3);
    // The successor starts in the first frame and counts at once, then once in each of the two
    // frames that follow.
    EXPECT_EQ(steps, 3);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Routines, ThatFailAreLoggedAndEnd) {
    handle = host->StartRoutine(DoThenCount([] { throw std::runtime_error("broken"); }));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace Testing
