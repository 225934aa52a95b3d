#include "framework/sound/MixerVolume.h"

namespace Vormex {
namespace {

struct ActiveMixerVolume {
    Ref<MixerVolume> instance;
};

}  // namespace

REGISTER_TYPE(MixerVolume);

Ref<MixerVolume> MixerVolume::instance() {
    return Run::Get<ActiveMixerVolume>().instance;
}

float MixerVolume::ClampValue(float decibels) const {
    constexpr float FullFrom = -0.05f;
    return decibels >= FullFrom ? 1 : Clamp01(1 - decibels / _minVolume);
}

void MixerVolume::OnCreate() {
    if (instance()) return Destroy(GetObject());
    Run::Get<ActiveMixerVolume>().instance = this;
    KeepAcrossScenes(GetObject());
}

void MixerVolume::OnFirstFrame() {
    // A second one is on its way out, and must not read the volumes, or its stale copy would have the last word
    // when the values are stored again at a pause.
    if (instance() != this) return;
    Apply(_soundVolumeProperty);
    Apply(_musicVolumeProperty);
}

void MixerVolume::Set(TheSaveProperty<float>& volume, float sliderValue) {
    volume.SetValue(GetVolumeFromPercent(sliderValue));
    Apply(volume);
}

void MixerVolume::Apply(const TheSaveProperty<float>& volume) const {
    // No save file gets to make the game louder than its sliders can.
    mixer()->SetFloat(volume.key(), std::min(volume.value(), 0.0f));
}

}  // namespace Vormex
