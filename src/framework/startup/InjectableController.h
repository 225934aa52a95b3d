#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// A plain class of the scene's container that takes part in the start-up, subscribed until it is disposed.
class InjectableController : public Service, public IInjectable {
public:
    void Dispose() final;

protected:
    virtual void OnDispose() {}

private:
    void Construct() final;

    Injected<InjectStarter> _injectStarter{this};
};

}  // namespace Vormex
