/*
 * Links nested coroutine frames to the one RunningRoutine that drives them. Awaiting a routine
 * jumps straight into its frame, while awaiting a Wait stores the innermost frame in the
 * RunningRoutine and returns control to whoever resumed it.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Routines.h"

namespace Engine {

Routine::~Routine() {
    // Empty after a move, so a frame is destroyed once.
    if (_frame) _frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) const noexcept {
    // The inner frame takes over the runner, so that its waits suspend the whole chain, and
    // remembers the caller, which continues when it ends.
    _frame.promise().running = caller.promise().running;
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const {
    // An exception from the inner routine surfaces at the co_await of the outer one.
    if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    return _routine && !_routine->IsOver();
}

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

RoutineHandle RoutineHandle::Park(Routine::Frame frame) {
    Wait{Wait::Kind::Parked}.await_suspend(frame);
    return RoutineHandle(frame.promise().running);
}

void RoutineHandle::Resume() const {
    if (_routine && _routine->IsDue(Wait::Kind::Parked)) _routine->Resume();
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().running->Suspend(frame, *this);
}

}  // namespace Engine
