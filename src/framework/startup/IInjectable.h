#pragma once

#include "framework/signals/Signal.h"

namespace Vormex {

class InjectStarter;

/// Takes part in a scene's three start-up stages, and at the last one subscribes what GetListeners returns.
class IInjectable {
public:
    bool injected() const { return _injected; }
    bool destroyed() const { return _destroyed; }

    virtual void InjectAwake() {}
    virtual void InjectStart() {}
    void InjectComplete();

    TheSignal<> onInjected;

protected:
    virtual ~IInjectable() = default;

    /// An object that is injected after the stages have begun runs those it missed first, and this afterwards.
    virtual void OnInject() {}
    virtual void OnInjectComplete() {}
    virtual Listeners GetListeners() { return {}; }

    void Inject(InjectStarter& starter);
    void OffCallbacks();
    /// Subscribes again, if subscriptions were released.
    void RenewCallbacks();
    void MarkDestroyed();

private:
    Listeners _callbacks;
    bool _released = false;
    bool _injected = false;
    bool _destroyed = false;
};

}  // namespace Vormex
