/*
 * Starts routines and resumes each in the frame pass that its current wait belongs to. Start runs
 * a routine up to its first wait; the wait calls Suspend, which notes the kind, the frame and the
 * due time, and ResumeDue later checks these through IsDue. Routines that are over stay in the
 * list, skipped, until the end-of-frame pass erases them.
 */
#include "engine/scene/Routines.h"

#include "engine/core/Run.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : _owner(&owner),
      _ownerActivation(owner.GetObject()->Deactivations()),
      _routine(std::move(routine)),
      _innermost(_routine._frame) {
    // Frames keep this address, so the object must not move; the list therefore holds pointers.
    _innermost.promise().running = this;
}

bool RunningRoutine::IsOver() const {
    // Comparing counts also catches an object that was switched off and on again between two
    // passes.
    return _stopped || !_owner || _owner->GetObject()->Deactivations() != _ownerActivation;
}

bool RunningRoutine::IsDue(Wait::Kind pass) const {
    // Summed frame times fall a hair short of a wait that is a whole number of frames.
    constexpr double Slack = 1e-5;
    const auto hasPassed = [this](double now) {
        // The frame test makes a wait of 0 seconds last: begun in frame 7, it is due by time at
        // once but ends in frame 8 at the earliest.
        return now + Slack >= _dueAt && Time::FrameCount() > _waitingSinceFrame;
    };
    if (pass == Wait::Kind::GameTime && _waitsFor == Wait::Kind::RealTime) {
        return hasPassed(Time::UnscaledNow()) && !IsOver();
    }
    return _waitsFor == pass && (pass != Wait::Kind::GameTime || hasPassed(Time::Now())) && !IsOver();
}

void RunningRoutine::Suspend(Routine::Frame innermost, Wait wait) {
    _innermost = innermost;
    _waitsFor = wait.kind;
    _waitingSinceFrame = Time::FrameCount();
    _dueAt = (wait.kind == Wait::Kind::RealTime ? Time::UnscaledNow() : Time::Now()) + wait.seconds;
}

void RunningRoutine::Resume() {
    // While this is empty IsDue is false, so a routine cannot be resumed from within itself.
    _waitsFor.reset();
    _innermost.resume();
    if (!_routine._frame.done()) return;
    _stopped = true;
    // Rethrows what ended the outermost frame, so that Guarded logs it under the owner's name.
    _owner->Guarded("routine", [this] { _routine.await_resume(); });
}

Routines::Routines() {
    Run& run = Run::Current();
    run.AddPass(Phase::StepHooks, [this] { ResumeDue(Wait::Kind::Step); });
    // Real-time waits end in the same pass as game-time ones.
    run.AddPass(Phase::Routines, [this] { ResumeDue(Wait::Kind::GameTime); });
    run.AddPass(Phase::EndOfFrame, [this] {
        ResumeDue(Wait::Kind::EndOfFrame);
        std::erase_if(_running, [](const auto& routine) { return routine->IsOver(); });
    });
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    RunningRoutine* started = _running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    started->Resume();
    return RoutineHandle(started);
}

void Routines::ResumeDue(Wait::Kind pass) {
    // A resumed routine may start others, which can reallocate the list, hence the index. The
    // newcomers lie beyond count and wait for a later pass.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        if (_running[i]->IsDue(pass)) _running[i]->Resume();
    }
}

}  // namespace Engine
