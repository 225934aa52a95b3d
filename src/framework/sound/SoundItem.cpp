#include "framework/sound/SoundItem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/tween/Tween.h"
#include "framework/sound/MixerVolume.h"

namespace Vormex {

REGISTER_TYPE(SoundItem);

void SoundItem::Describe(Fields& fields) {
    fields.Operation("Play", [this] { Play(); });
}

void SoundItem::Check(const Checker& check) {
    check.That(static_cast<bool>(_source), "a SoundItem needs an AudioSource on its object");
}

float SoundItem::startVolume() {
    // An item on an object that was never active can be played or faded before its creation hook.
    if (!_startVolume) _startVolume = _source ? _source->volume : 0;
    return *_startVolume;
}

void SoundItem::Play() {
    if (!_source || !_source->clip) return;
    Tween::Kill(this);
    _source->volume = startVolume();
    onPrePlay.Dispatch();
    _source->Play();
    const auto returnToPool = [this] {
        if (pool) pool->Return(this);
    };
    Tween::DelayedCall(this, PlayingSeconds(), returnToPool).Unscaled().Id(this).Link(GetObject());
}

float SoundItem::PlayingSeconds() const {
    // A lower pitch plays the clip slower. At pitch 0 the clip never ends, and the item goes back after its length.
    const float pitch = std::min(_source->pitch, AudioDevice::HighestPitch);
    const float length = _source->clip->Length();
    return pitch > 0 ? length / pitch : length;
}

void SoundItem::FadeOut(float duration, bool isIndependentUpdate) {
    startVolume();
    Tween::Member(source(), &AudioSource::volume, 0.0f, duration)
        .Unscaled(isIndependentUpdate)
        .Id(this)
        .OnComplete([fading = source()] { fading->Stop(); });
}

void SoundItem::FadeIn(float duration) {
    const float fullVolume = startVolume();
    _source->volume = 0;
    Tween::Value(this, 0, fullVolume, duration, [this](float volume) { _source->volume = volume; }).Id(this);
}

void SoundItem::ReturnItem() {
    _source->pitch = 1;
    _source->Stop();
}

void SoundItem::OnCreate() {
    startVolume();
}

void SoundItem::OnFirstFrame() {
    const Ref<MixerVolume> owner = MixerVolume::instance();
    if (!owner || !_source || !_source->outputGroup) return;
    if (const auto group = owner->mixer()->FindGroup(_source->outputGroup->Name())) _source->outputGroup = group;
}

}  // namespace Vormex
