#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

class Component;

/// One started routine and what it is waiting for.
class RunningRoutine : public Object {
public:
    RunningRoutine(Component& owner, Routine routine);

    bool IsOver() const;
    bool IsDue(Wait::Kind pass) const;
    void Stop() { _stopped = true; }
    void Suspend(Routine::Frame innermost, Wait wait);
    void Resume();

private:
    Ref<Component> _owner;
    unsigned _ownerActivation;
    Routine _routine;
    Routine::Frame _innermost;
    /// Empty while the routine is executing.
    std::optional<Wait::Kind> _waitsFor;
    std::int64_t _waitingSinceFrame = 0;
    double _dueAt = 0;
    bool _stopped = false;
};

/// Keeps the run's routines and resumes them in the order they were started.
class Routines {
public:
    Routines();

    RoutineHandle Start(Component& owner, Routine routine);

private:
    void ResumeDue(Wait::Kind pass);

    std::vector<std::unique_ptr<RunningRoutine>> _running;
};

}  // namespace Engine
