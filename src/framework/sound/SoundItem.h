#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/pools/Pool.h"

namespace Vormex {

/// An audio source that remembers its volume, can fade, and returns to its pool, if any, when its clip has ended.
class SoundItem : public Component, public IPoolItem<SoundItem> {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    Ref<AudioSource> source() const { return _source; }
    /// The source's volume at creation, restored by every play.
    float startVolume();
    void SetStartVolume(float volume) { _startVolume = volume; }

    void Play();
    /// Stops the source at the end.
    void FadeOut(float duration, bool isIndependentUpdate = false);
    /// Does not start playing.
    void FadeIn(float duration);

    void ReturnItem() override;

    TheSignal<> onPrePlay;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// How long the clip takes to play at the source's pitch.
    float PlayingSeconds() const;

    OnSelf<AudioSource> _source{this};
    std::optional<float> _startVolume;
};

}  // namespace Vormex
