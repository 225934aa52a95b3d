/*
 * Lets a slider drive the sound or music volume of the mixer in charge. The slider takes its
 * starting value once, at construction, and passes changes on only while the component is enabled.
 */
#include "framework/sound/VolumeChangeSlider.h"

#include "framework/sound/MixerVolume.h"

namespace Vormex {

REGISTER_TYPE(VolumeChangeSlider);

void VolumeChangeSlider::Describe(Fields& fields) {
    fields.Required("slider", _slider);
    fields.Optional("sounds", _sounds);
    fields.Optional("music", _music);
}

void VolumeChangeSlider::Construct() {
    // Sounds win if both flags are set. With neither, the slider keeps its own value and moves
    // nothing.
    if (_sounds) {
        _slider->SetValue(MixerInCharge()->GetClampedSoundVolume());
    } else if (_music) {
        _slider->SetValue(MixerInCharge()->GetClampedMusicVolume());
    }
}

void VolumeChangeSlider::OnEnable() {
    _slider->onValueChanged.Add(this, &VolumeChangeSlider::OnValueChanged);
}

void VolumeChangeSlider::OnDisable() {
    _slider->onValueChanged.Remove(this, &VolumeChangeSlider::OnValueChanged);
}

Ref<MixerVolume> VolumeChangeSlider::MixerInCharge() const {
    // A reloaded scene binds its own MixerVolume, which gives way to the first.
    const Ref<MixerVolume> first = MixerVolume::instance();
    // Looked up on every use, so the injected mixer serves only while there is no first instance.
    return first ? first : Ref<MixerVolume>(mixerVolume);
}

void VolumeChangeSlider::OnValueChanged(float value) {
    if (_sounds) {
        MixerInCharge()->SetSoundVolume(value);
    } else if (_music) {
        MixerInCharge()->SetMusicVolume(value);
    }
}

}  // namespace Vormex
