/*
 * Keeps a slider and one stored volume together while the component is enabled. The base class
 * handles the subscription, and each subclass picks the setting it reads and writes.
 */
#include "framework/sound/SettingVolumeSlider.h"

#include "framework/sound/SoundManager.h"

namespace Vormex {

REGISTER_TYPE(MusicVolumeSlider);
REGISTER_TYPE(SoundsVolumeSlider);

void SettingVolumeSlider::Describe(Fields& fields) {
    fields.Required("slider", _slider);
}

void SettingVolumeSlider::OnEnable() {
    // The value goes in before the listener is added, so this assignment does not come back
    // through SetVolume as a change.
    _slider->SetValue(GetVolume());
    _slider->onValueChanged.Add(this, &SettingVolumeSlider::SetVolume);
}

void SettingVolumeSlider::OnDisable() {
    _slider->onValueChanged.Remove(this, &SettingVolumeSlider::SetVolume);
}

float MusicVolumeSlider::GetVolume() const {
    return soundManager->settings().musicVolume();
}

void MusicVolumeSlider::SetVolume(float volume) {
    soundManager->settings().SetMusicVolume(volume);
}

float SoundsVolumeSlider::GetVolume() const {
    return soundManager->settings().soundsVolume();
}

void SoundsVolumeSlider::SetVolume(float volume) {
    soundManager->settings().SetSoundsVolume(volume);
}

}  // namespace Vormex
