#pragma once

#include "framework/sound/MixerOwner.h"
#include "framework/sound/SoundsSaveData.h"

namespace Vormex {

/// Keeps the mixer's volumes in step with a persisted settings record; a scene's alternative to MixerVolume.
class SoundManager : public MixerOwner {
public:
    SoundsSaveData& settings();
    const SoundSettings& settingData() { return settings().savedValue(); }

    void ActualizeSetting();
    /// In decibels.
    float GetVolume(float percentage) const { return DecibelsAt(percentage); }
    void SetVolume(std::string_view param, float volume) { mixer()->SetFloat(param, volume); }

protected:
    void OnFirstFrame() override { ActualizeSetting(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<SoundsSaveData> _settings;
};

}  // namespace Vormex
