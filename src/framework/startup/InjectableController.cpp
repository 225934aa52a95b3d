/*
 * Joins the start-up at construction, and drops subscriptions before OnDispose runs at disposal.
 */
#include "framework/startup/InjectableController.h"

#include "framework/startup/InjectStarter.h"

namespace Vormex {

void InjectableController::Construct() {
    Inject(*_injectStarter);
}

void InjectableController::Dispose() {
    MarkDestroyed();
    OnDispose();
}

}  // namespace Vormex
