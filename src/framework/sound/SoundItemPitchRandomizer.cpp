/*
 * Varies a sound's pitch by rolling a new one whenever its SoundItem announces a play, before the
 * source starts and its playing time is worked out.
 */
#include "framework/sound/SoundItemPitchRandomizer.h"

namespace Vormex {

REGISTER_TYPE(SoundItemPitchRandomizer);

void SoundItemPitchRandomizer::Describe(Fields& fields) {
    // Below 1, so the factor stays at 0.1 or more and cannot stop or reverse the pitch.
    constexpr float LargestSpread = 0.9f;
    fields.Optional("randomPercent", _randomPercent).Within(0, LargestSpread);
}

void SoundItemPitchRandomizer::Check(const Checker& check) {
    check.That(static_cast<bool>(_soundItem), "a SoundItemPitchRandomizer needs a SoundItem on its object");
}

void SoundItemPitchRandomizer::OnCreate() {
    // A pool's copies are never injected, so no start-up stage will subscribe them.
    if (!injected()) ListenForPlays();
}

void SoundItemPitchRandomizer::OnInjectComplete() {
    RollPitch();
}

Listeners SoundItemPitchRandomizer::GetListeners() {
    return {ListenForPlays()};
}

SignalHandle SoundItemPitchRandomizer::ListenForPlays() {
    return _soundItem->onPrePlay.On({this, &SoundItemPitchRandomizer::RollPitch}, true);
}

void SoundItemPitchRandomizer::RollPitch() {
    float& pitch = _soundItem->source()->pitch;
    // Kept from the first roll so that spreads don't pile up: base 1 and 0.1 give 0.9 to 1.1 every
    // time.
    if (!_basePitch) _basePitch = pitch;
    pitch = *_basePitch * (1 + Engine::Random::Range(-_randomPercent, _randomPercent));
}

}  // namespace Vormex
