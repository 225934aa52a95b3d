#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Emits and moves small short-lived shapes. Play and Stop also reach the systems below it.
class ParticleSystem : public Component {
public:
    void Play();
    /// Ends the emission; particles that are out live on.
    void Stop();
    bool IsPlaying() const;

    /// How long one round of emission lasts.
    float Duration() const;
    float MaxStartLifetime() const;

    Color startColor;
};

}  // namespace Engine
