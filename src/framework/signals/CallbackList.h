#pragma once

#include <memory>
#include <vector>

#include "framework/signals/SignalCallback.h"

namespace Vormex {

class CallbackList;

/// A subscription's order and conditions; a subclass adds the handler, whose type only the signal knows.
class Callback : public ISignalCallback, public std::enable_shared_from_this<Callback> {
public:
    explicit Callback(std::weak_ptr<CallbackList> list) : _list(std::move(list)) {}

    int priority() const override { return _priority; }
    int countdown() const override { return _countdown; }
    bool IsAddedToSignal() const override { return _subscribed && !_list.expired(); }

    void On() override;
    void Once() override;
    void Off() override;
    SignalHandle When(Predicate predicate) override;
    SignalHandle OffWhen(Predicate predicate, bool late) override;
    SignalHandle Priority(int value) override;
    SignalHandle Countdown(int value) override;

    /// False once the handler's target is destroyed.
    virtual bool IsAlive() const = 0;

private:
    friend class CallbackList;

    std::weak_ptr<CallbackList> _list;
    std::vector<Predicate> _when;
    std::vector<Predicate> _offWhenEarly;
    std::vector<Predicate> _offWhenLate;
    int _priority = 0;
    int _countdown = -1;
    bool _subscribed = false;
};

/// A signal's live subscriptions in dispatch order, and the rules of one dispatch.
class CallbackList {
public:
    using Callbacks = std::vector<std::shared_ptr<Callback>>;

    const Callbacks& All() const { return _callbacks; }
    int CountAlive() const;

    void Add(std::shared_ptr<Callback> callback);
    void Remove(Callback& callback);
    void RemoveIf(const std::function<bool(const Callback&)>& matches);
    void Sort();

    /// Walks a snapshot, so handlers may subscribe, unsubscribe and dispatch again.
    void Dispatch(const std::function<void(Callback&)>& emit);

private:
    Callbacks _callbacks;
};

}  // namespace Vormex
