/*
 * Plays clips through OpenAL on a fixed set of sources, which callers address by index from 0.
 * Load attaches a clip to a voice, Adjust starts, tunes or holds it, and Stop ends it. A clip's
 * samples move into an OpenAL buffer on first use, and voices that play the same clip share that
 * buffer until the output is destroyed.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

/// Leaves room for a few sounds at once before the limiter has to act.
constexpr float MasterGain = 0.8f;
constexpr std::size_t LoopbackChannels = 2;

/// On a machine without sound the drivers print a page of errors while they are tried, and cannot be told not to.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int errorStream = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // This redirects the whole process's error stream, so the saved copy is needed to bring it
    // back. If none could be made, the stream is left as it was.
    if (errorStream >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errorStream, STDERR_FILENO);
    close(nowhere);
    close(errorStream);
    return device;
}

std::unique_ptr<AudioOutput> OutputOn(ALCdevice* device, std::vector<ALCint> attributes, int voiceCount) {
    if (!device) return nullptr;
    // The list is pairs of name and value that end with a single 0, so nothing may be added after
    // this.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context) return std::make_unique<AudioOutput>(device, context, voiceCount);
    // No AudioOutput exists yet to own the device, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers(int voiceCount) {
    return OutputOn(OpenDefaultDeviceQuietly(), {}, voiceCount);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int voiceCount, int sampleRate) {
    return OutputOn(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate},
        voiceCount);
}

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context, int voiceCount)
    : _device(device), _context(context), _voices(static_cast<std::size_t>(voiceCount)) {
    // The al calls act on the current context, so this comes before them.
    alcMakeContextCurrent(_context);
    alListenerf(AL_GAIN, MasterGain);
    alGenSources(voiceCount, _voices.data());
}

AudioOutput::~AudioOutput() {
    // OpenAL refuses to delete a buffer that a source still uses, so the sources go first. The
    // context is then released before it is destroyed, and the device closes last.
    alDeleteSources(static_cast<ALsizei>(_voices.size()), _voices.data());
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void AudioOutput::Load(int voice, AudioClip& clip) {
    // Rewinding lets the buffer be replaced, which OpenAL forbids while a source plays or is
    // paused. It also leaves the state at AL_INITIAL, from which Adjust will start it.
    alSourceRewind(_voices[voice]);
    alSourcei(_voices[voice], AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
}

void AudioOutput::Adjust(int voice, float gain, float speed, bool loop) {
    const ALuint source = _voices[voice];
    if (speed <= 0) return alSourcePause(source);
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, speed);
    alSourcei(source, AL_LOOPING, loop);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that has run to its end is AL_STOPPED and is left so; otherwise the next frame's
    // Adjust would play it again.
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source);
}

void AudioOutput::Stop(int voice) {
    alSourceStop(_voices[voice]);
}

std::vector<float> AudioOutput::Render(int frameCount) {
    std::vector<float> mix(static_cast<std::size_t>(frameCount) * LoopbackChannels);
    alcRenderSamplesSOFT(_device, mix.data(), frameCount);
    return mix;
}

ALuint AudioOutput::BufferOf(AudioClip& clip) {
    // A new entry starts at 0, which OpenAL never gives to a generated buffer, so 0 means that the
    // clip is not loaded yet.
    ALuint& buffer = _buffers[&clip];
    if (buffer != 0) return buffer;
    // The string is freed on return, as alBufferData has made its own copy by then.
    const std::string samples = std::move(clip._samples);
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip._channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), clip._sampleRate);
    return buffer;
}

}  // namespace Engine
