#pragma once

#include "engine/animation/Keys.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// Where particles are born. A disc and a ring lie flat.
enum class EmitterShape { Sphere, Disc, Ring };

/// Soft covers what is behind it, Additive lights it up, and Chunk is a solid lump.
enum class ParticleLook { Soft, Additive, Chunk };

/// Emits and moves small short-lived shapes. Play and Stop also reach the systems below it.
class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;
    void Submit(DrawList& list) override;

    /// Starts the emission over, from wherever the object stands at the end of this frame.
    void Play();
    /// Ends the emission; particles that are out live on.
    void Stop();
    /// Emitting, or with particles still out.
    bool IsPlaying() const;

    /// How long one round of emission lasts.
    float Duration() const { return _duration; }
    float MaxStartLifetime() const { return std::max(_lifetime.x, _lifetime.y); }

    /// Multiplied with the colour over life.
    Color startColor;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        /// Where the emitter stood at its birth; the origin for a local system.
        Vec3 center{};
        /// From the centre, before the emitter's scale.
        Vec3 offset{};
        Vec3 velocity{};
        /// The axis it tumbles about, as long as its degrees a second.
        Vec3 spin{};
        Color color;
        float size = 1;
        float age = 0;
        float lifetime = 1;
    };
    struct Updates;

    void StartEmitting();
    void Update();
    void EmitFor(float seconds);
    void Emit(int count, float withinSeconds);
    Particle NewParticle(float heading) const;
    void Move(Particle& particle, float seconds) const;
    float Scale() const { return std::abs(GetObject()->WorldScale().y); }

    bool _playOnEnable = true;
    bool _loop = false;
    bool _unscaledTime = false;
    bool _local = false;
    float _delay = 0;
    float _duration = 0.5f;
    int _burst = 0;
    float _rate = 0;

    EmitterShape _shape = EmitterShape::Sphere;
    float _radius = 0;
    Vec3 _offset{};
    Vec3 _direction = Axis::Up;
    float _spread = 180;

    // Each particle draws its own value from these ranges.
    Vec2 _lifetime{0.5f};
    Vec2 _speed{0};
    Vec2 _outward{0};
    Vec2 _size{0.2f};
    Vec2 _spin{0};

    float _gravity = 0;
    float _drag = 0;
    float _orbit = 0;
    std::optional<float> _bounce;

    ParticleLook _look = ParticleLook::Soft;
    float _softness = 1;
    float _stretch = 0;
    Keys<float> _sizeOverLife{{{0, 1}}};
    Keys<Color> _colorOverLife{{{0, Colors::White}}};

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstIsDue = false;
    /// Into the current round; negative during the delay.
    float _time = 0;
    float _particlesOwed = 0;
};

}  // namespace Engine
