#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

class RunningRoutine;

/// The return type of a timed routine: a coroutine that a component starts and that waits with `co_await` on the
/// waits below or on another routine. Take parameters by value, and never make a capturing lambda one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it as part of the awaiting one.
    bool await_ready() const noexcept { return false; }
    Frame await_suspend(Frame caller) const noexcept;
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Refers to a started routine; harmless when it is empty or the routine is over.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait and no further.
    void Stop() const;

    /// For awaiters of other things: leaves the routine waiting until Resume is called on the result.
    static RoutineHandle Park(Routine::Frame frame);
    void Resume() const;

private:
    Ref<RunningRoutine> _routine;
};

/// What a routine can wait for. Every wait lasts at least until the next pass of its kind.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, Step, Parked };

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const noexcept {}

    Kind kind = Kind::GameTime;
    float seconds = 0;
};

inline Wait WaitSeconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait NextFrame() {
    return WaitRealSeconds(0);
}
inline Wait NextStep() {
    return {Wait::Kind::Step};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

}  // namespace Engine
