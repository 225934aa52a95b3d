#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Framework.h"

namespace Vormex {

/// Makes the audio source on its object follow game time, so that it stands still in a pause.
class AudioTimeScaleDependency : public Component {
public:
    void Check(const Checker& check) override;

protected:
    void OnCreate() override { _audioSource->ignoreListenerPause = false; }
    void OnFrame() override { _audioSource->pitch = Time::Scale(); }

private:
    OnSelf<AudioSource> _audioSource{this};
};

}  // namespace Vormex
