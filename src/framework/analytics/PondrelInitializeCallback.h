#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// Turns the initialisation of the publisher's SDK into a signal, which it raises anyway when the SDK takes too long.
class PondrelInitializeCallback : public Component {
public:
    void Describe(Fields& fields) override;
    bool initialized() const { return _initialized; }

    bool destroyAfterInitialize = true;
    TheSignal<> onInitialize;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ForceInitialize();
    void OnInitialized();
    void StopListening();

    bool _initialized = false;
};

}  // namespace Vormex
