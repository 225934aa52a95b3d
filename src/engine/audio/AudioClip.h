#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A sound from a WAV file of 16-bit samples, mono or stereo.
class AudioClip : public FileAsset {
public:
    void Read(std::string bytes) override;

    /// In seconds.
    float Length() const { return _length; }

private:
    friend class AudioOutput;

    void ReadFormat(std::string_view chunk);

    int _channels = 0;
    int _sampleRate = 0;
    float _length = 0;
    /// The output takes these when the clip is first heard.
    std::string _samples;
};

}  // namespace Engine
