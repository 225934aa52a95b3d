/*
 * Stores the music and effects volumes as one saved record, which is replaced as a whole whenever
 * either is set.
 */
#pragma once

#include "framework/saves/SaveData.h"

namespace Vormex {

/// Two slider values, from 0 to 1.
struct SoundSettings {
    void Persist(SaveNode node) {
        constexpr SaveRange SliderRange{0, 1};
        node.Field("musicVolume", musicVolume, SliderRange);
        node.Field("soundsVolume", soundsVolume, SliderRange);
    }

    float musicVolume = 0.5f;
    float soundsVolume = 1;
};

/// SoundManager's settings, saved whenever one is set.
class SoundsSaveData : public SaveData<SoundSettings> {
public:
    SoundsSaveData() : SaveData("SoundSetting", SoundSettings()) {}

    float musicVolume() const { return savedValue().musicVolume; }
    float soundsVolume() const { return savedValue().soundsVolume; }
    // The other volume is read back so that it survives. The braces fill SoundSettings in
    // declaration order, so reordering its fields would swap the two.
    void SetMusicVolume(float volume) { SetSavedValue({volume, soundsVolume()}); }
    void SetSoundsVolume(float volume) { SetSavedValue({musicVolume(), volume}); }
};

}  // namespace Vormex
