/*
 * Tracks each playing sound as a Playback and lends it one of the output's voices when it can.
 * Start only records the sound; Update begins it, counts down its time and drops it at the end.
 * The countdown, not the output, decides when a sound is over, so one without a voice lasts just
 * as long. A voice number is either in _freeVoices or held by one Playback.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

namespace Engine {
namespace {

/// Copies of a clip that begin closer together than this are heard as one sound, only louder.
constexpr double DoublingSeconds = 0.03;

}  // namespace

AudioDevice::AudioDevice() {
    Run::Current().AddPass(Phase::Presentation, [this] { Update(); });
}

// Defined here because the header only declares AudioOutput, and the unique_ptr needs the whole
// class to delete it.
AudioDevice::~AudioDevice() = default;

void AudioDevice::Open() {
    if (!_output) Use(AudioOutput::OpenSpeakers(VoiceCount));
}

void AudioDevice::OpenLoopback() {
    if (!_output) Use(AudioOutput::OpenLoopback(VoiceCount, LoopbackRate));
}

// Sounds that began before this stay silent, since Update begins each playback only once.
void AudioDevice::Use(std::unique_ptr<AudioOutput> output) {
    _output = std::move(output);
    if (!_output) return Log::Info("There is no sound device; playing in silence.");
    for (int voice = 0; voice < VoiceCount; ++voice) _freeVoices.push_back(voice);
}

std::vector<float> AudioDevice::Render(float seconds) {
    // Half a second gives 24000 frames, so 48000 numbers.
    return _output ? _output->Render(RoundToInt(seconds * LoopbackRate)) : std::vector<float>();
}

void AudioDevice::SetPaused(bool paused) {
    _paused = paused;
    for (const Playback& playback : _playbacks) AdjustVoice(playback);
}

int AudioDevice::VoicesInUse() const {
    return _output ? VoiceCount - static_cast<int>(_freeVoices.size()) : 0;
}

void AudioDevice::Start(AudioSource& source) {
    // The clip is held apart from the source, so giving the source another clip does not disturb
    // what is playing. The clip must not be null here; AudioSource::Play sees to that.
    _playbacks.push_back({&source, source.clip, source.clip->Length()});
}

void AudioDevice::Stop(const AudioSource& source) {
    const auto found =
        std::ranges::find_if(_playbacks, [&](auto& playback) { return playback.source.Get() == &source; });
    if (found == _playbacks.end()) return;
    ReleaseVoice(*found);
    _playbacks.erase(found);
}

bool AudioDevice::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_playbacks, [&](auto& playback) { return playback.source.Get() == &source; });
}

void AudioDevice::Update() {
    for (Playback& playback : _playbacks) {
        if (playback.source && playback.beganAt && !playback.source->loop) {
            // Time left is counted in the clip's own seconds: a 2-second clip at pitch 2 is over
            // after 1 second, and at speed 0 it never runs down. Loops are not counted at all.
            playback.secondsLeft -= Time::UnscaledDelta() * SpeedOf(*playback.source);
            if (playback.secondsLeft <= 0) playback.source = nullptr;
        }
        // Ended sounds give back their voices before the loop below begins new ones, so a new
        // sound need not cut off another for a voice that is about to be free.
        if (!playback.source) ReleaseVoice(playback);
    }
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.source; });

    for (Playback& playback : _playbacks) {
        if (!playback.beganAt) Begin(playback);
        AdjustVoice(playback);
    }
}

void AudioDevice::Begin(Playback& playback) {
    playback.beganAt = Time::UnscaledNow();
    if (!_output || DoublesAnother(playback)) return;
    playback.voice = TakeVoice();
    if (playback.voice) _output->Load(*playback.voice, *playback.clip);
}

bool AudioDevice::DoublesAnother(const Playback& playback) const {
    return !playback.source->loop && std::ranges::any_of(_playbacks, [&](const Playback& other) {
        return other.voice && other.clip == playback.clip && *playback.beganAt - *other.beganAt < DoublingSeconds;
    });
}

std::optional<int> AudioDevice::TakeVoice() {
    if (_freeVoices.empty()) {
        // The sound nearest its end is missed least; a loop is never cut off.
        Playback* shortest = nullptr;
        for (Playback& playback : _playbacks) {
            if (!playback.voice || playback.source->loop) continue;
            if (!shortest || playback.secondsLeft < shortest->secondsLeft) shortest = &playback;
        }
        if (!shortest) return std::nullopt;
        // The sound that loses its voice stays in _playbacks and counts down in silence, so
        // IsPlaying remains true for it.
        ReleaseVoice(*shortest);
    }
    const int voice = _freeVoices.back();
    _freeVoices.pop_back();
    return voice;
}

void AudioDevice::ReleaseVoice(Playback& playback) {
    if (!playback.voice) return;
    _output->Stop(*playback.voice);
    _freeVoices.push_back(*playback.voice);
    playback.voice.reset();
}

void AudioDevice::AdjustVoice(const Playback& playback) {
    if (!playback.voice || !playback.source) return;
    const AudioSource& source = *playback.source;
    const float gain = Clamp01(source.volume) * (source.outputGroup ? source.outputGroup->Gain() : 1);
    _output->Adjust(*playback.voice, gain, SpeedOf(source), source.loop);
}

float AudioDevice::SpeedOf(const AudioSource& source) const {
    // Update and AdjustVoice both use this speed, so a pause holds the countdown and the voice
    // together.
    return _paused && !source.ignoreListenerPause ? 0 : Clamp(source.pitch, 0, HighestPitch);
}

}  // namespace Engine
