/*
 * Checks the holders that keep the game paused or an action blocked. PauseController counts pauses
 * for each holder, while Blocker takes a holder once however often it is added. The tests write
 * down the order of signals and state changes, since listeners may read the state or pause again
 * from inside a signal.
 */
#include "framework/locks/Blocker.h"
#include "framework/locks/PauseController.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

class Locks : public Testing::RunTest {
protected:
    Object first;
    Object second;
    PauseController pause;
};

TEST_F(Locks, TheGameIsPausedUntilEveryPauseHasItsResume) {
    for (const Object* holder : {&first, &first, &second}) pause.Pause(holder);
    // The second resume from the same holder can't stand in for the missing one of the first,
    // which paused twice, so time stays stopped.
    for (const Object* holder : {&first, &second, &second}) pause.Resume(holder);
    EXPECT_EQ(Time::Scale(), 0);
    pause.Resume(&first);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(pause.onPause.dispatchCount(), 1);
    EXPECT_EQ(pause.onResume.dispatchCount(), 1);
}

TEST_F(Locks, AForcedResumeIsAnnouncedBeforeTimeRunsOnlyWhenSmooth) {
    float scaleWhenAnnounced = -1;
    pause.onResume.On(&listener, [&] { scaleWhenAnnounced = Time::Scale(); });
    for (const bool smooth : {true, false}) {
        pause.Pause(&first);
        pause.ForceResume(smooth);
        // A smooth resume is announced while time still stands at 0, a hard one after it is back
        // at 1.
        EXPECT_EQ(scaleWhenAnnounced, smooth ? 0 : 1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Locks, APauseFromInsideTheResumeSignalHolds) {
    // The handler pauses again during the resume. Setting the scale to 1 after the signal would
    // undo that pause.
    pause.onResume.Once(&listener, [&] { pause.Pause(&second); });
    pause.Resume(&first);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Locks, AnEarlyRemovalCanCancelTheNextAdd) {
    ActionPermissionAuditor auditor;
    // With the flag, a removal that comes too early is remembered and uses up the next add.
    auditor.Remove(&first, true);
    auditor.Add(&first);
    EXPECT_EQ(auditor.count(), 0);
    auditor.Add(&first, true);
    // With the flag, adding a holder that is already there doesn't count twice.
    auditor.Add(&first, true);
    EXPECT_EQ(auditor.count(), 1);
}

TEST_F(Locks, ABlockerAnnouncesOnlyItsTransitions) {
    std::string heard;
    Blocker blocker([&] { heard += "shut "; }, [&] { heard += "open "; });
    blocker.onUnblock.On(&listener, [&] { heard += blocker.isBlocked() ? "(held) " : "(free) "; });

    blocker.Remove(&first);
    for (const Object* sender : {&first, &first, &second}) blocker.Add(sender);
    for (const Object* sender : {&second, &second, &first}) blocker.Remove(sender);
    blocker.Add(&first);
    blocker.ClearAll();
    blocker.Dispose();
    blocker.Add(&first);
    blocker.Remove(&first);
    // Repeated adds and removals are silent, and the callback runs before the signal. ClearAll
    // still reports itself blocked while it announces the opening, and after Dispose nothing is
    // heard.
    EXPECT_EQ(heard, "shut open (free) shut open (held) ");
}

}  // namespace
}  // namespace Vormex
