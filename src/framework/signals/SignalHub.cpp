/*
 * Stores the signals and sub hubs that a hub owns, and looks signals up by class or by hash. Both
 * lookups find only what Get has already made, so subscribing by hash does nothing for a class
 * that has not been requested yet.
 */
#include "framework/signals/SignalHub.h"

namespace Vormex {

void SignalHub::OnToHash(const std::string& signalHash, const Engine::Handler<>& handler) {
    // The cast gives null both for no signal and for one with arguments.
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) signal->On(handler);
}

void SignalHub::OnceToHash(const std::string& signalHash, const Engine::Handler<>& handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) signal->Once(handler);
}

void SignalHub::OffFromHash(const std::string& signalHash, const Engine::Handler<>& handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) signal->Off(handler);
}

SignalHub& SignalHub::CreateSub(std::string subId) {
    // Held by pointer, so the returned reference survives growth of the vector.
    SignalHub& sub = *_subs.emplace_back(std::make_unique<SignalHub>(std::move(subId)));
    sub._parent = this;
    return sub;
}

ISignal* SignalHub::Find(std::type_index signalClass) const {
    for (const auto& owned : _signals) {
        ISignal& signal = *owned;
        // typeid of the dereferenced signal gives its actual class, so asking for a base class
        // finds nothing.
        if (signalClass == typeid(signal)) return &signal;
    }
    return nullptr;
}

ISignal& SignalHub::Bind(std::unique_ptr<ISignal> signal) {
    signal->SetHub(this);
    return *_signals.emplace_back(std::move(signal));
}

ISignal* SignalHub::GetSignalByHash(const std::string& signalHash) const {
    for (const auto& signal : _signals) {
        if (signal->hash() == signalHash) return signal.get();
    }
    return nullptr;
}

ISignal* SignalHub::ReceiverOf(const std::string& signalHash) const {
    ISignal* signal = GetSignalByHash(signalHash);
    return signal && !signal->dispatchToParent ? signal : nullptr;
}

}  // namespace Vormex
