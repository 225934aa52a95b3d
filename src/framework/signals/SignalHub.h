#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/signals/Signal.h"

namespace Vormex {

/// Holds one signal per signal class, in a tree of hubs along which dispatches travel up and down.
class SignalHub : public Engine::Object {
public:
    explicit SignalHub(std::string hubId) : id(std::move(hubId)) {}

    /// Made on the first request.
    template <std::derived_from<ISignal> S>
    S& Get() {
        ISignal* signal = Find(typeid(S));
        return static_cast<S&>(signal ? *signal : Bind(std::make_unique<S>()));
    }

    /// These three reach only signals without arguments, and do nothing for any other hash.
    void OnToHash(const std::string& signalHash, const Engine::Handler<>& handler);
    void OnceToHash(const std::string& signalHash, const Engine::Handler<>& handler);
    void OffFromHash(const std::string& signalHash, const Engine::Handler<>& handler);

    /// Does nothing unless the hub has a receiver of that hash which carries exactly these arguments.
    template <class... Args>
    void DispatchToHash(const std::string& signalHash, Args... args) {
        if (auto* signal = dynamic_cast<ASignal<Args...>*>(ReceiverOf(signalHash))) signal->Dispatch(args...);
    }

    SignalHub& CreateSub(std::string subId);
    Engine::Ref<SignalHub> parent() const { return _parent; }
    const std::vector<std::unique_ptr<SignalHub>>& subs() const { return _subs; }

    const std::string id;
    bool propagateToSubs = true;

private:
    friend class ISignal;

    ISignal* Find(std::type_index signalClass) const;
    ISignal& Bind(std::unique_ptr<ISignal> signal);
    ISignal* GetSignalByHash(const std::string& signalHash) const;
    /// A signal that reports upward receives nothing, or its own dispatch would come back to it.
    ISignal* ReceiverOf(const std::string& signalHash) const;

    std::vector<std::unique_ptr<ISignal>> _signals;
    Engine::Ref<SignalHub> _parent;
    std::vector<std::unique_ptr<SignalHub>> _subs;
};

}  // namespace Vormex
