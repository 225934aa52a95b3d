/*
 * Pushes both saved volumes to the mixer, converted to decibels, on the first frame and on each
 * settings change while enabled.
 */
#include "framework/sound/SoundManager.h"

namespace Vormex {

REGISTER_TYPE(SoundManager);

SoundsSaveData& SoundManager::settings() {
    // Created on first use, whichever caller comes first.
    return _settings ? *_settings : _settings.emplace();
}

void SoundManager::ActualizeSetting() {
    SetVolume(SoundParameter::soundVolume, GetVolume(settingData().soundsVolume));
    SetVolume(SoundParameter::musicVolume, GetVolume(settingData().musicVolume));
}

void SoundManager::OnEnable() {
    settings().changed.On(this, &SoundManager::ActualizeSetting);
}

void SoundManager::OnDisable() {
    settings().changed.Off(this, &SoundManager::ActualizeSetting);
}

}  // namespace Vormex
