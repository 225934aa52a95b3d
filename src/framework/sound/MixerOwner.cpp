/*
 * Turns slider values into decibels and checks that the mixer has the sound and music parameters.
 */
#include "framework/sound/MixerOwner.h"

namespace Vormex {

void MixerOwner::Describe(Fields& fields) {
    fields.Optional("mixer", _mixer);
    // Staying below 0 keeps MixerVolume::ClampValue from dividing by zero.
    fields.Optional("minVolume", _minVolume).Within(AudioMixer::Silence, -1);
}

void MixerOwner::Check(const Checker& check) {
    for (const char* parameter : {SoundParameter::soundVolume, SoundParameter::musicVolume}) {
        check.That(mixer()->HasParameter(parameter), fmt::format("the mixer has no parameter \"{}\"", parameter));
    }
}

float MixerOwner::DecibelsAt(float sliderValue) const {
    constexpr float MutedUpTo = 0.05f;
    // With _minVolume at -20, a slider at 0.5 gives -10, and 0.05 or less gives Silence.
    return sliderValue <= MutedUpTo ? AudioMixer::Silence : (1 - sliderValue) * _minVolume;
}

}  // namespace Vormex
