/*
 * Passes taps on to the device and tracks whether a pattern is playing.
 */
#include "framework/haptics/HapticService.h"

#include <stdexcept>

#include "engine/device/Haptics.h"

namespace Vormex {

REGISTER_TYPE(HapticServiceProjectInstaller);

void HapticService::Construct() {
    Run::Get<Haptics>().patternStopped.Add(this, [this] { _playing = false; });
}

void HapticService::Send(Kind kind) {
    if (!_enabled) return;
    // Set before Play, so that a stop reported during that call is not overwritten.
    _playing = true;
    // The device gets the enumerator's number, so reordering Kind would change the taps.
    Run::Get<Haptics>().Play(static_cast<int>(kind));
}

void HapticServiceProjectInstaller::InstallBindings(Container& container) {
    container.Bind<HapticService, IHapticService>();
}

void HapticServiceProjectInstaller::DummyVibrate() const {
    Run::Get<Haptics>().Play(Haptics::PlainVibration);
    throw std::logic_error("Never call this method!");
}

}  // namespace Vormex
