#pragma once

#include <functional>
#include <optional>
#include <tuple>

#include "engine/scene/Routine.h"
#include "framework/signals/Signal.h"

namespace Vormex {

/// Waits for the next dispatch of a signal and keeps its arguments: `const int amount = co_await wallet->changed;`.
/// The routine goes on inside that dispatch. Should the signal be destroyed first, it waits until it is stopped.
template <class... Args>
class SignalAwaiter : public Engine::Object {
public:
    /// The signal must still be there when the waiting begins.
    explicit SignalAwaiter(ASignal<Args...>& signal) : _signal(signal) {}

    bool IsCompleted() const { return _result.has_value(); }

    /// The continuation is dropped when the awaiter is gone by then.
    void OnCompleted(std::function<void()> continuation) {
        _signal.Once(this, [this, continuation = std::move(continuation)](const Args&... args) {
            _result.emplace(args...);
            continuation();
        });
    }

    /// Nothing, the one argument, or a tuple of several. Throws before the dispatch.
    auto GetResult() const {
        [[maybe_unused]] const auto& arguments = _result.value();
        if constexpr (sizeof...(Args) == 1) return std::get<0>(arguments);
        if constexpr (sizeof...(Args) > 1) return arguments;
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(Engine::Routine::Frame frame) {
        OnCompleted([routine = Engine::RoutineHandle::Park(frame)] { routine.Resume(); });
    }
    auto await_resume() const { return GetResult(); }

private:
    ASignal<Args...>& _signal;
    std::optional<std::tuple<Args...>> _result;
};

using ASignalAwaiter = SignalAwaiter<>;

namespace ASignalsAsync {

template <class... Args>
SignalAwaiter<Args...> GetAwaiter(ASignal<Args...>& signal) {
    return SignalAwaiter<Args...>(signal);
}

}  // namespace ASignalsAsync

template <class... Args>
SignalAwaiter<Args...> operator co_await(ASignal<Args...>& signal) {
    return ASignalsAsync::GetAwaiter(signal);
}

}  // namespace Vormex
