#pragma once

#include "engine/audio/AudioMixer.h"
#include "framework/Framework.h"

namespace Vormex {

/// The names of the mixer's exposed volumes.
namespace SoundParameter {
inline constexpr const char* masterVolume = "MasterVolume";
inline constexpr const char* soundVolume = "SoundVolume";
inline constexpr const char* musicVolume = "MusicVolume";
}  // namespace SoundParameter

/// The base of the components that set a mixer's sound and music volumes from slider values.
class MixerOwner : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    Ref<AudioMixer> mixer() const { return _mixer ? _mixer : AudioMixer::Main(); }

protected:
    /// Runs from the minimum volume at 0 to full at 1, but is silence near the slider's left end.
    float DecibelsAt(float sliderValue) const;

    float _minVolume = -20;

private:
    Ref<AudioMixer> _mixer;
};

}  // namespace Vormex
