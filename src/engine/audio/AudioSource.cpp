/*
 * Lets a scene object play a clip by passing its requests to the Run's AudioDevice. The source
 * keeps no playing state of its own. The device reads its volume, pitch, loop and group every
 * frame, so changes to them are heard at once, while a new clip waits for the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace Engine {

REGISTER_TYPE(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("volume", volume).Within(0, 1);
    fields.Optional("pitch", pitch).Within(0, AudioDevice::HighestPitch);
    fields.Optional("loop", loop);
    fields.Optional("mixer", _mixer);
    fields.Optional("group", _group);
    fields.Optional("playOnCreate", _playOnCreate);
    fields.Optional("ignoreListenerPause", ignoreListenerPause);
}

void AudioSource::Check(const Checker& check) {
    check.That(static_cast<bool>(NamedGroup()), fmt::format("the mixer has no group \"{}\"", _group));
    check.That(clip || !_playOnCreate, "\"playOnCreate\" needs a clip");
}

void AudioSource::Play() {
    // Keeps a source to one playback at a time. It comes before the checks, so Play without a clip
    // or on a disabled source still ends the old sound.
    Stop();
    // Not IsActiveAndEnabled: a neighbour's creation hook may play this before its own enable hook has run.
    const bool isOn = IsEnabled() && GetObject()->IsActiveInHierarchy() && !GetObject()->IsTemplate();
    if (clip && isOn) Run::Get<AudioDevice>().Start(*this);
}

void AudioSource::Stop() {
    Run::Get<AudioDevice>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Run::Get<AudioDevice>().IsPlaying(*this);
}

void AudioSource::OnCreate() {
    // A group that was assigned before creation takes precedence over the one in the data.
    if (!outputGroup) outputGroup = NamedGroup();
    if (_playOnCreate) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

Ref<AudioMixerGroup> AudioSource::NamedGroup() const {
    return (_mixer ? _mixer : AudioMixer::Main())->FindGroup(_group);
}

}  // namespace Engine
