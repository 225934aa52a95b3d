#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A sound from a WAV file.
class AudioClip : public FileAsset {
public:
    /// In seconds.
    float Length() const;
};

}  // namespace Engine
