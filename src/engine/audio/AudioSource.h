#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

/// Plays one clip at a time, on real time, and stops when it is disabled. It behaves the same with no sound device.
class AudioSource : public Component {
public:
    /// From the start, also when it is playing already.
    void Play();
    void Stop();
    bool IsPlaying() const;

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Plays on while the application is paused.
    bool ignoreListenerPause = false;
};

}  // namespace Engine
