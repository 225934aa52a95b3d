#pragma once

#include "engine/scene/Component.h"
#include "framework/startup/IInjectable.h"

namespace Vormex {

/// A component that takes part in the start-up, and whose subscriptions follow its enabled state from then on.
/// Overrides of the enable, disable and destroy hooks call these.
class InjectableMono : public Engine::Component, public IInjectable {
protected:
    virtual bool offCallbacksOnDisable() const { return true; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Construct() final;

    Engine::Injected<InjectStarter> _injectStarter{this};
};

}  // namespace Vormex
