/*
 * Keeps a signal's subscriptions sorted by priority and runs them. A callback holds only a weak
 * pointer to its list, so its methods can still be called when the signal is gone. The list alone
 * writes _subscribed, along with each change of its vector, since Off and Dispatch rely on the
 * flag.
 */
#include "framework/signals/CallbackList.h"

#include <algorithm>
#include <stdexcept>

namespace Vormex {
namespace {

bool AllHold(const std::vector<ISignalCallback::Predicate>& predicates) {
    return std::ranges::all_of(predicates, [](const auto& predicate) { return predicate(); });
}

}  // namespace

void Callback::On() {
    if (const auto list = _list.lock()) list->Add(shared_from_this());
}

void Callback::Once() {
    // On comes first: it throws if the callback is already subscribed, and the countdown is then
    // left alone.
    On();
    Countdown(1);
}

void Callback::Off() {
    if (IsAddedToSignal()) _list.lock()->Remove(*this);
}

SignalHandle Callback::When(Predicate predicate) {
    _when.push_back(std::move(predicate));
    return shared_from_this();
}

SignalHandle Callback::OffWhen(Predicate predicate, bool late) {
    (late ? _offWhenLate : _offWhenEarly).push_back(std::move(predicate));
    return shared_from_this();
}

SignalHandle Callback::Priority(int value) {
    _priority = value;
    if (const auto list = _list.lock()) list->Sort();
    return shared_from_this();
}

SignalHandle Callback::Countdown(int value) {
    _countdown = value;
    return shared_from_this();
}

int CallbackList::CountAlive() const {
    return static_cast<int>(std::ranges::count_if(_callbacks, &Callback::IsAlive));
}

void CallbackList::Add(std::shared_ptr<Callback> callback) {
    if (callback->_subscribed) throw std::logic_error("Signal already contains this callback.");
    // A run-long signal that is seldom dispatched would otherwise collect the handlers of every scene gone by.
    if (_callbacks.size() == _callbacks.capacity()) RemoveIf([](const Callback& other) { return !other.IsAlive(); });
    callback->_subscribed = true;
    // Finds the first place with a lower priority, so equals keep the order in which they were
    // added: into 5, 0 a new 5 goes second.
    const auto place = std::ranges::upper_bound(_callbacks, callback->_priority, std::greater(), &Callback::_priority);
    _callbacks.insert(place, std::move(callback));
}

void CallbackList::Remove(Callback& callback) {
    if (!callback._subscribed) throw std::logic_error("Signal does not contain this callback.");
    callback._subscribed = false;
    _callbacks.erase(std::ranges::find(_callbacks, &callback, &std::shared_ptr<Callback>::get));
}

void CallbackList::RemoveIf(const std::function<bool(const Callback&)>& matches) {
    std::erase_if(_callbacks, [&](const auto& callback) {
        callback->_subscribed = !matches(*callback);
        return !callback->_subscribed;
    });
}

void CallbackList::Sort() {
    std::ranges::stable_sort(_callbacks, std::greater(), &Callback::_priority);
}

void CallbackList::Dispatch(const std::function<void(Callback&)>& emit) {
    for (const auto& callback : Callbacks(_callbacks)) {
        if (!callback->IsAlive()) continue;
        // all_of holds for an empty list, so without the first test a callback with no such
        // conditions would be switched off.
        if (!callback->_offWhenEarly.empty() && AllHold(callback->_offWhenEarly)) callback->Off();
        // A handler earlier in this walk may have unsubscribed this callback, which is still in
        // the snapshot.
        if (callback->_subscribed && AllHold(callback->_when) && callback->_countdown != 0) {
            emit(*callback);
            if (callback->_countdown > 0) --callback->_countdown;
        }
        if (!callback->_offWhenLate.empty() && AllHold(callback->_offWhenLate)) callback->Off();
    }
    // With Countdown(2) a callback emits in two dispatches, reaches 0 in the second and is removed
    // here; -1 is never lowered.
    RemoveIf([](const Callback& callback) { return callback._countdown == 0 || !callback.IsAlive(); });
}

}  // namespace Vormex
