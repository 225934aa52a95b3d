#pragma once

#include "engine/inject/Installer.h"
#include "framework/Framework.h"

namespace Vormex {

/// Binds IAnalytics to the debug backend or to the publisher's.
class AnalyticsInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    bool _isDebug = false;
};

}  // namespace Vormex
