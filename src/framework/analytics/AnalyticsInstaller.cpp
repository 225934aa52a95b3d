/*
 * Lets the scene data choose the implementation behind IAnalytics: code that asks for the
 * interface gets the recording backend when "isDebug" is set, and otherwise the one that forwards
 * to the SDK.
 */
#include "framework/analytics/AnalyticsInstaller.h"

#include "framework/analytics/BraltAnalytics.h"
#include "framework/analytics/DebugAnalytics.h"

namespace Vormex {

REGISTER_TYPE(AnalyticsInstaller);

void AnalyticsInstaller::Describe(Fields& fields) {
    fields.Optional("isDebug", _isDebug);
}

void AnalyticsInstaller::InstallBindings(Container& container) {
    if (_isDebug) {
        container.Bind<DebugAnalytics, IAnalytics>();
    } else {
        container.Bind<BraltAnalytics, IAnalytics>();
    }
}

}  // namespace Vormex
