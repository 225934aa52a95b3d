#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class AudioClip;
class AudioOutput;
class AudioSource;

/// Keeps time for everything that plays and shares out the output's voices. Until it is opened, and on a machine
/// without sound, all of that happens in silence. Reached by Run::Get<AudioDevice>().
class AudioDevice {
public:
    static constexpr int VoiceCount = 24;
    static constexpr float HighestPitch = 3;
    static constexpr int LoopbackRate = 48000;

    AudioDevice();
    ~AudioDevice();

    /// Opens the machine's sound output, if it has one.
    void Open();
    /// Mixes into memory instead, for Render.
    void OpenLoopback();
    /// The next stretch of the loopback's mix, left and right in turn; full scale is 1.
    std::vector<float> Render(float seconds);

    /// For the application's pause; takes effect at once, without a frame.
    void SetPaused(bool paused);
    int VoicesInUse() const;

private:
    friend class AudioSource;

    struct Playback {
        Ref<AudioSource> source;
        Ref<AudioClip> clip;
        float secondsLeft = 0;
        /// Set at the end of the frame of its Play, when the source's volume and pitch are settled.
        std::optional<double> beganAt;
        std::optional<int> voice;
    };

    void Start(AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void Update();
    void Begin(Playback& playback);
    bool DoublesAnother(const Playback& playback) const;
    std::optional<int> TakeVoice();
    void ReleaseVoice(Playback& playback);
    void AdjustVoice(const Playback& playback);
    float SpeedOf(const AudioSource& source) const;
    void Use(std::unique_ptr<AudioOutput> output);

    std::unique_ptr<AudioOutput> _output;
    std::vector<Playback> _playbacks;
    std::vector<int> _freeVoices;
    bool _paused = false;
};

}  // namespace Engine
