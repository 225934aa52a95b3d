/*
 * Pins down in which order signals call their handlers, when they drop them, and how hubs and
 * coroutines build on that. Handlers append one mark each to a shared string, and Heard turns a
 * single dispatch into a text that shows who ran and in which order. The hub tests read the path
 * of a dispatch through a tree in the same way. The awaiting tests follow a coroutine that stops
 * at three signals in turn and notes what each one delivered.
 */
#include "framework/Framework.h"
#include "framework/signals/SignalAwaiter.h"
#include "framework/signals/SignalHub.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using testing::ThrowsMessage;

class Signals : public Testing::RunTest {
protected:
    Handler<> Writes(char mark) {
        return {&listener, [this, mark] { heard += mark; }};
    }

    /// What the handlers write in one dispatch.
    std::string Heard(ASignal<>& dispatched) {
        // Clearing first keeps marks of earlier dispatches out of the result.
        heard.clear();
        dispatched.Dispatch();
        return heard;
    }

    TheSignal<> signal;
    std::string heard;
};

TEST_F(Signals, RunByFallingPriorityAndThenInOrderOfSubscription) {
    const SignalHandle first = signal.On(Writes('a'))->Priority(5);
    signal.On(Writes('b'));
    signal.On(Writes('c'))->Priority(5);
    EXPECT_EQ(Heard(signal), "acb");

    // Subscribing through a handle that is still subscribed is an error, while a repeated Off
    // below does nothing.
    EXPECT_THAT([&] { first->On(); }, ThrowsMessage<std::logic_error>("Signal already contains this callback."));
    first->Off();
    first->Off();
    first->On();
    // The handle kept its priority of 5 but lost its place: it now comes after c, and both still
    // precede b.
    EXPECT_EQ(Heard(signal), "cab");
}

TEST_F(Signals, EqualHandlersAreSubscribedTwiceUnlessSingleAndLeaveTogether) {
    const Handler<> handler = Writes('a');
    const SignalHandle first = signal.On(handler);
    signal.On(true, handler);
    // With the single flag the existing subscription is returned instead of a new one. The Once
    // below gets it as well and leaves its countdown at -1, so it does not become a one-shot.
    EXPECT_EQ(signal.On(handler, true), first);
    EXPECT_EQ(signal.Once(handler, true)->countdown(), -1);
    EXPECT_EQ(Heard(signal), "aa");

    // A false first argument unsubscribes: both equal subscriptions go and the first one's handle
    // comes back. The next Off finds nothing and returns null.
    EXPECT_EQ(signal.Once(false, handler), first);
    EXPECT_EQ(signal.Off(handler), nullptr);
    EXPECT_EQ(Heard(signal), "");
    // The dispatch that reached no handler counts too.
    EXPECT_EQ(signal.dispatchCount(), 2);
}

/// Two unrelated interfaces whose one function each sits at the same place in its table.
struct Ears {
    virtual ~Ears() = default;
    virtual void Hear() = 0;
};
struct Eyes {
    virtual ~Eyes() = default;
    virtual void See() = 0;
};
struct Witness : Object, Ears, Eyes {
    void Hear() override { noticed += 'h'; }
    void See() override { noticed += 's'; }
    std::string noticed;
};

TEST_F(Signals, MemberFunctionsOfOneTargetAreToldApartHoweverTheyAreLaidOut) {
    Witness witness;
    signal.On(&witness, &Ears::Hear);
    signal.On(&witness, &Eyes::See);
    EXPECT_TRUE(signal.Has({&witness, &Eyes::See}));
    // If the two member pointers were taken for equal, this would remove Hear as well and nothing
    // would be noticed.
    signal.Off(&witness, &Eyes::See);
    signal.Dispatch();
    EXPECT_EQ(witness.noticed, "h");
    EXPECT_FALSE(signal.Has({&witness, &Eyes::See}));
}

TEST_F(Signals, CountdownsAndConditionsLimitTheEmissions) {
    bool open = false;
    signal.Once(Writes('o'));
    signal.On(Writes('2'))->Countdown(2);
    // A countdown of zero means that the handler never runs.
    signal.On(Writes('0'))->Countdown(0);
    // While the condition is false the one-shot is skipped without being used up, so it still runs
    // in the third dispatch.
    signal.Once(Writes('w'))->When([&] { return open; });
    // By default the condition is looked at after the call, so l is heard once. With false, as for
    // e, it is looked at before, and e is never heard.
    signal.On(Writes('l'))->OffWhen([] { return true; });
    signal.On(Writes('e'))->OffWhen([] { return true; }, false);

    EXPECT_EQ(Heard(signal), "o2l");
    EXPECT_EQ(Heard(signal), "2");
    open = true;
    EXPECT_EQ(Heard(signal), "w");
    EXPECT_EQ(signal.count(), 0);
}

TEST_F(Signals, ADispatchSkipsWhatWasRemovedAndWhatWasAddedMeanwhile) {
    const Handler<> removed = Writes('r');
    // This handler runs first. It removes r before its turn and adds n, which has to wait for the
    // next dispatch.
    signal.Once(&listener, [&] {
        signal.Off(removed);
        signal.On(Writes('n'));
    });
    signal.On(removed);
    signal.On(Writes('k'));
    EXPECT_EQ(Heard(signal), "k");
    EXPECT_EQ(Heard(signal), "kn");

    // The higher priority puts OffAll ahead of k and n, so both are gone before their turn.
    signal.On(&listener, [&] { signal.OffAll(); })->Priority(1);
    EXPECT_EQ(Heard(signal), "");
}

TEST_F(Signals, AOneShotThatDispatchesAgainIsEmittedAgain) {
    signal.Once(&listener, [&] {
        heard += 'o';
        // The size check stops the recursion after one nested dispatch. The one-shot is not yet
        // used up while its handler runs, so the inner dispatch reaches it again.
        if (heard.size() == 1) signal.Dispatch();
    });
    EXPECT_EQ(Heard(signal), "oo");
    EXPECT_EQ(signal.count(), 0);
}

TEST_F(Signals, AFailureEndsTheDispatchAndReachesItsCaller) {
    const SignalHandle failing = signal.Once(&listener, [] { throw std::runtime_error("no"); });
    signal.On(Writes('a'));
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_EQ(heard, "");
    // The failed call did not use up the one-shot, which still has its one emission left.
    EXPECT_EQ(failing->countdown(), 1);
}

TEST_F(Signals, HandlersMayDieBeforeTheirSignalAndHandlesAfterIt) {
    // The scene object is the target here, so loading the second scene ends the subscription
    // without an Off.
    signal.On(LoadScene("name: First"), [&] { heard += 'x'; });
    EXPECT_EQ(Heard(signal), "x");
    LoadScene("name: Second");
    EXPECT_EQ(Heard(signal), "");
    EXPECT_EQ(signal.count(), 0);

    // The signal is destroyed at the end of this statement while the handle lives on; its Off must
    // then do nothing.
    const SignalHandle orphan = std::make_unique<TheSignal<>>()->On(Writes('a'));
    EXPECT_FALSE(orphan->IsAddedToSignal());
    orphan->Off();
}

// Hubs find a signal by its type, so each hub in the tree holds an Alarm of its own.
class Alarm : public ASignal<> {};

TEST_F(Signals, ADispatchTravelsUpOnRequestAndDownUnlessTheHubForbidsIt) {
    SignalHub root("root");
    SignalHub& left = root.CreateSub("left");
    SignalHub& right = root.CreateSub("right");
    root.Get<Alarm>().On(Writes('R'));
    left.Get<Alarm>().On(Writes('A'));
    right.Get<Alarm>().On(Writes('B'));
    left.CreateSub("leaf").Get<Alarm>().On(Writes('a'));

    // Depth first, in order of creation: root, left, the leaf under left, right.
    EXPECT_EQ(Heard(root.Get<Alarm>()), "RAaB");
    EXPECT_EQ(Heard(left.Get<Alarm>()), "Aa");
    left.Get<Alarm>().dispatchToParent = true;
    // Left calls its own handler, then hands the dispatch up; root answers and passes it down to
    // right but not back to left, and the leaf comes last.
    EXPECT_EQ(Heard(left.Get<Alarm>()), "ARBa");
    // Left now sends its dispatches up, so one that starts at root passes over it, and its leaf
    // with it.
    EXPECT_EQ(Heard(root.Get<Alarm>()), "RB");
    root.propagateToSubs = false;
    EXPECT_EQ(Heard(root.Get<Alarm>()), "R");

    EXPECT_THAT([&] { root.Get<Alarm>().SetHub(&root); },
                ThrowsMessage<std::logic_error>("Hub can be set only once. From SignalHub."));
}

TEST_F(Signals, AHashReachesOnlyASignalWithMatchingArguments) {
    SignalHub hub("hub");
    const std::string plain = hub.Get<Alarm>().hash();
    const std::string counted = hub.Get<TheSignalInt>().hash();
    hub.Get<TheSignalInt>().On(&listener, [&](int value) { heard += std::to_string(value); });
    const Handler<> lasting = Writes('a');
    hub.OnToHash(plain, lasting);
    hub.OnceToHash(plain, Writes('o'));
    // A handler without arguments does not fit the int signal, so x is never heard.
    hub.OnToHash(counted, Writes('x'));

    // The first three calls reach nobody: an unknown hash, a missing argument and a surplus one.
    // Then 7 is heard, and after it a and o. With the lasting handler off and the one-shot used
    // up, the last call adds nothing.
    hub.DispatchToHash("unknown");
    hub.DispatchToHash(counted);
    hub.DispatchToHash(plain, 1);
    hub.DispatchToHash(counted, 7);
    hub.DispatchToHash(plain);
    hub.OffFromHash(plain, lasting);
    hub.DispatchToHash(plain);
    EXPECT_EQ(heard, "7ao");
}

class Waiter : public Component {
public:
    Routine WaitForAll() {
        co_await plain;
        heard += "plain ";
        const int number = co_await *single;
        heard += std::to_string(number);
        const auto [text, count, flag] = co_await triple;
        heard += fmt::format(" {} {} {}", text, count, flag);
    }

    TheSignal<> plain;
    // Held by pointer so that a test can destroy the signal while the coroutine waits for it.
    std::unique_ptr<TheSignal<int>> single = std::make_unique<TheSignal<int>>();
    TheSignal<std::string, int, bool> triple;
    std::string heard;
};

class Awaiting : public Testing::RunTest {
protected:
    Ref<Waiter> waiter = LoadScene("name: Scene")->Add<Waiter>();
    // Must stay below waiter, because members are initialized in the order of their declaration.
    RoutineHandle routine = waiter->StartRoutine(waiter->WaitForAll());
};

TEST_F(Awaiting, ARoutineGoesOnInsideTheDispatchWithItsArguments) {
    // Nobody waits for this signal yet, so the 1 is lost; the value noted later is 0.
    waiter->single->Dispatch(1);
    Frames(2);
    EXPECT_EQ(waiter->heard, "");
    waiter->plain.Dispatch();
    // By now the coroutine waits for single, so a second plain dispatch changes nothing. No frame
    // passes from here to the check: each step has to happen inside Dispatch itself.
    waiter->plain.Dispatch();
    waiter->single->Dispatch(0);
    waiter->triple.Dispatch("go", 3, true);
    EXPECT_EQ(waiter->heard, "plain 0 go 3 true");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Awaiting, AStoppedRoutineIsNotResumed) {
    routine.Stop();
    waiter->plain.Dispatch();
    waiter->StartRoutine(waiter->WaitForAll()).Stop();
    Frames();
    // Neither the routine stopped earlier nor the one stopped right after its start may leave a
    // subscription behind.
    EXPECT_EQ(waiter->plain.count(), 0);
    waiter->plain.Dispatch();
    EXPECT_EQ(waiter->heard, "");
}

TEST_F(Awaiting, ARoutineWhoseSignalIsDestroyedJustKeepsWaiting) {
    waiter->plain.Dispatch();
    waiter->single.reset();
    Frames(2);
    EXPECT_TRUE(routine.IsRunning());
    // Only the end of the scene that owns the waiter ends the wait.
    LoadScene("name: Next");
    Frames();
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Awaiting, EveryContinuationOfAnAwaiterRunsOnce) {
    auto awaiter = ASignalsAsync::GetAwaiter(*waiter->single);
    int runs = 0;
    awaiter.OnCompleted([&] { ++runs; });
    awaiter.OnCompleted([&] { ++runs; });
    EXPECT_FALSE(awaiter.IsCompleted());
    waiter->single->Dispatch(4);
    // The awaiter is already done, so this neither runs the continuations again nor replaces the
    // 4.
    waiter->single->Dispatch(5);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(awaiter.GetResult(), 4);
}

}  // namespace
}  // namespace Vormex
