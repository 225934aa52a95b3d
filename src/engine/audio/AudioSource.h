#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

/// Plays one clip at a time, on real time, and stops when it is disabled. It behaves the same with no sound device.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// From the start, also when it is playing already.
    void Play();
    void Stop();
    bool IsPlaying() const;

    Ref<AudioClip> clip;
    /// Set at creation to the group that the data names, or to the mixer's first.
    Ref<AudioMixerGroup> outputGroup;
    float volume = 1;
    /// At 0 the sound stands still.
    float pitch = 1;
    bool loop = false;
    /// Plays on while the application is paused.
    bool ignoreListenerPause = false;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Ref<AudioMixerGroup> NamedGroup() const;

    Ref<AudioMixer> _mixer;
    std::string _group;
    bool _playOnCreate = false;
};

}  // namespace Engine
