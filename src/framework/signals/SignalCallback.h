#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Vormex {

class ISignalCallback;
using SignalHandle = std::shared_ptr<ISignalCallback>;

/// One subscription to a signal. It may outlive the signal, and then counts as not subscribed.
class ISignalCallback {
public:
    using Predicate = std::function<bool()>;

    virtual ~ISignalCallback() = default;

    /// Higher runs first.
    virtual int priority() const = 0;
    /// Emissions left; negative for no limit.
    virtual int countdown() const = 0;
    virtual bool IsAddedToSignal() const = 0;

    virtual void On() = 0;
    virtual void Once() = 0;
    virtual void Off() = 0;
    /// Emits only while the predicate holds.
    virtual SignalHandle When(Predicate predicate) = 0;
    /// Unsubscribes in a dispatch in which the predicate holds: after the handler when `late`, else before it.
    virtual SignalHandle OffWhen(Predicate predicate, bool late = true) = 0;
    virtual SignalHandle Priority(int value) = 0;
    virtual SignalHandle Countdown(int value) = 0;
};

/// The subscriptions that an object releases together. An override adds its own with `Base::GetListeners() + ...`.
class Listeners {
public:
    Listeners() = default;
    Listeners(std::initializer_list<SignalHandle> handles) : _handles(handles) {}

    void Add(SignalHandle handle) { _handles.push_back(std::move(handle)); }
    bool IsEmpty() const { return _handles.empty(); }
    /// Switches every subscription off and forgets it.
    void Off();

    friend Listeners operator+(Listeners first, const Listeners& second);

private:
    std::vector<SignalHandle> _handles;
};

}  // namespace Vormex
