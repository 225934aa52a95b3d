/*
 * Raises onInitialize when the SDK is ready, or after eight seconds without an answer. Both the
 * SDK's signal and the timeout lead to OnInitialized, and each path calls off the other or finds
 * it spent. By default the component then destroys itself.
 */
#include "framework/analytics/PondrelInitializeCallback.h"

#include "engine/device/PondrelSdk.h"
#include "engine/tween/Tween.h"

namespace Vormex {

REGISTER_TYPE(PondrelInitializeCallback);

void PondrelInitializeCallback::Describe(Fields& fields) {
    fields.Optional("destroyAfterInitialize", destroyAfterInitialize);
}

void PondrelInitializeCallback::OnCreate() {
    constexpr float LongestWait = 8;
    PondrelSdk& sdk = Run::Get<PondrelSdk>();
    // The signal is then raised inside OnCreate, so code that subscribes later has to ask
    // initialized() instead.
    if (sdk.IsInitialized()) return OnInitialized();
    sdk.initialized.Add(this, &PondrelInitializeCallback::OnInitialized);
    Tween::DelayedCall(this, LongestWait, [this] { ForceInitialize(); }).Unscaled().Id(this).Link(GetObject());
}

void PondrelInitializeCallback::OnDisable() {
    StopListening();
}

void PondrelInitializeCallback::ForceInitialize() {
    // Without this, an SDK that answers after the timeout would raise onInitialize a second time.
    StopListening();
    OnInitialized();
}

void PondrelInitializeCallback::OnInitialized() {
    // Cancels the pending timeout, which is found by the id it was given in OnCreate. If the SDK
    // answers after five seconds, nothing happens at eight.
    Tween::Kill(this);
    _initialized = true;
    onInitialize.Dispatch();
    if (destroyAfterInitialize) Destroy(this);
}

void PondrelInitializeCallback::StopListening() {
    Run::Get<PondrelSdk>().initialized.Remove(this, &PondrelInitializeCallback::OnInitialized);
}

}  // namespace Vormex
