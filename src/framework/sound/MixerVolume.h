#pragma once

#include "framework/saves/TheSaveProperty.h"
#include "framework/sound/MixerOwner.h"

namespace Vormex {

/// The run-long owner of the mixer's two volumes, which it keeps in decibels. A second one destroys its own object.
class MixerVolume : public MixerOwner {
public:
    static Ref<MixerVolume> instance();

    // These four take and give slider values, from 0 to 1.
    void SetSoundVolume(float value) { Set(_soundVolumeProperty, value); }
    void SetMusicVolume(float value) { Set(_musicVolumeProperty, value); }
    float GetClampedSoundVolume() const { return ClampValue(_soundVolumeProperty.value()); }
    float GetClampedMusicVolume() const { return ClampValue(_musicVolumeProperty.value()); }

    float GetVolumeFromPercent(float value) const { return value >= 1 ? 0 : DecibelsAt(value); }
    /// The slider value for so many decibels.
    float ClampValue(float decibels) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Set(TheSaveProperty<float>& volume, float sliderValue);
    void Apply(const TheSaveProperty<float>& volume) const;

    // Each is saved under the name of its mixer parameter, in the decibels that a slider can give.
    static constexpr SaveRange Decibels{AudioMixer::Silence, 0};
    TheSaveProperty<float> _soundVolumeProperty{SoundParameter::soundVolume, 0, Decibels};
    TheSaveProperty<float> _musicVolumeProperty{SoundParameter::musicVolume, 0, Decibels};
};

}  // namespace Vormex
