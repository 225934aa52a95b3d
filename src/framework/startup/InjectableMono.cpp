/*
 * Registers a component for start-up, then drops and renews its subscriptions with the enabled
 * state, unless a subclass opts out.
 */
#include "framework/startup/InjectableMono.h"

#include "framework/startup/InjectStarter.h"

namespace Vormex {

void InjectableMono::Construct() {
    Inject(*_injectStarter);
}

void InjectableMono::OnEnable() {
    RenewCallbacks();
}

void InjectableMono::OnDisable() {
    if (offCallbacksOnDisable()) OffCallbacks();
}

void InjectableMono::OnDestroy() {
    MarkDestroyed();
}

}  // namespace Vormex
