/*
 * Names a signal by its class and finds its counterparts in neighbouring hubs, for ASignal to
 * dispatch on to.
 */
#include "framework/signals/ISignal.h"

#include <stdexcept>

#include "framework/signals/SignalHub.h"

namespace Vormex {

void ISignal::SetHub(Engine::Ref<SignalHub> hub) {
    if (_hub) throw std::logic_error("Hub can be set only once. From SignalHub.");
    _hub = hub;
}

const std::string& ISignal::hash() const {
    // Worked out on request, not in the constructor, where typeid would still name the base class.
    if (_hash.empty()) _hash = Engine::FullClassName(typeid(*this));
    return _hash;
}

std::vector<ISignal*> ISignal::RelayTargets() const {
    std::vector<ISignal*> targets;
    const auto add = [&](const SignalHub& hub) {
        if (ISignal* receiver = hub.ReceiverOf(hash())) targets.push_back(receiver);
    };
    // A hub must be set by now, which ASignal::Dispatch tests before it calls this.
    if (dispatchToParent && _hub->parent()) add(*_hub->parent());
    if (_hub->propagateToSubs) {
        for (const auto& sub : _hub->subs()) add(*sub);
    }
    return targets;
}

}  // namespace Vormex
