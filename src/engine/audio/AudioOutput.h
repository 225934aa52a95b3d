#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// An open OpenAL device with a fixed set of voices, behind a limiter.
class AudioOutput {
public:
    /// Both are null when the device cannot be opened.
    static std::unique_ptr<AudioOutput> OpenSpeakers(int voiceCount);
    static std::unique_ptr<AudioOutput> OpenLoopback(int voiceCount, int sampleRate);

    /// Takes over the device and its context.
    AudioOutput(ALCdevice* device, ALCcontext* context, int voiceCount);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// The voice is heard from its first Adjust.
    void Load(int voice, AudioClip& clip);
    /// A speed of 0 holds the voice where it is.
    void Adjust(int voice, float gain, float speed, bool loop);
    void Stop(int voice);
    /// For the loopback only.
    std::vector<float> Render(int frameCount);

private:
    ALuint BufferOf(AudioClip& clip);

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<ALuint> _voices;
    std::unordered_map<const AudioClip*, ALuint> _buffers;
};

}  // namespace Engine
