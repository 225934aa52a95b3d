/*
 * Tracks whether an object is injected, subscribed or destroyed, so that its listeners can be
 * dropped and later renewed without subscribing twice.
 */
#include "framework/startup/IInjectable.h"

#include "framework/startup/InjectStarter.h"

namespace Vormex {

void IInjectable::Inject(InjectStarter& starter) {
    starter.Add(this);
    _injected = true;
    OnInject();
    onInjected.Dispatch();
}

void IInjectable::InjectComplete() {
    _injected = true;
    OnInjectComplete();
    _released = false;
    _callbacks = GetListeners();
}

void IInjectable::OffCallbacks() {
    // Leaves _released unset, so an object that had no subscriptions to drop gets none from
    // RenewCallbacks.
    if (_callbacks.IsEmpty()) return;
    _callbacks.Off();
    _released = true;
}

void IInjectable::RenewCallbacks() {
    if (!_injected || !_released) return;
    _released = false;
    _callbacks = GetListeners();
}

void IInjectable::MarkDestroyed() {
    OffCallbacks();
    _destroyed = true;
}

}  // namespace Vormex
