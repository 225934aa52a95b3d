/*
 * Emits particles, moves them and hands them to the draw list. StartEmitting begins a round; on
 * each Update the living particles move, expired ones go, and EmitFor adds new ones from the burst
 * and the rate. `_time` runs from minus the delay up to the duration, where a loop wraps round. A
 * particle keeps the emitter's position at birth as its center and does all its moving in
 * `offset`, which Submit scales and places in the world. Stop merely ends the emission, while
 * disabling also clears the living particles.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/scene/PhaseList.h"

namespace Engine {
namespace {

constexpr int MostParticles = 500;
// Keeps the duration above 0, since EmitFor takes a remainder by it.
constexpr double ShortestRound = 0.01;

/// Apart from the game's, so that what is merely seen never changes what happens.
struct ParticleChance {
    RandomSource random{Run::Current().setup.seed + 1};
};

float Draw(Vec2 range) {
    return Run::Get<ParticleChance>().random.Range(range.x, range.y);
}

/// Evenly spread within so many degrees of the forward axis.
Vec3 DrawDirection(float spread) {
    // Equal steps along the axis cover equal areas of a sphere, so the cosine is drawn rather than
    // the angle, which would crowd directions round the axis. A spread of 180 draws from -1 to 1,
    // the whole sphere.
    const float ahead = Draw({std::cos(glm::radians(spread)), 1});
    // Rounding could bring the difference just below 0, whose root is not a number.
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    const float angle = glm::radians(Draw({0, 360}));
    return {aside * std::cos(angle), aside * std::sin(angle), ahead};
}

}  // namespace

REGISTER_TYPE(ParticleSystem);

struct ParticleSystem::Updates : PhaseList<ParticleSystem, Phase::Presentation, &ParticleSystem::Update> {};

void ParticleSystem::Describe(Fields& fields) {
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("loop", _loop);
    fields.Optional("unscaledTime", _unscaledTime);
    fields.Optional("local", _local);
    fields.Optional("delay", _delay).AtLeast(0);
    fields.Optional("duration", _duration).AtLeast(ShortestRound);
    fields.Optional("burst", _burst).Within(0, MostParticles);
    fields.Optional("rate", _rate).AtLeast(0);

    fields.Optional("shape", _shape);
    fields.Optional("radius", _radius).AtLeast(0);
    fields.Optional("offset", _offset);
    fields.Optional("direction", _direction);
    fields.Optional("spread", _spread).Within(0, 180);

    fields.Optional("lifetime", _lifetime);
    fields.Optional("speed", _speed);
    fields.Optional("outward", _outward);
    fields.Optional("size", _size);
    fields.Optional("spin", _spin);

    fields.Optional("gravity", _gravity).Within(-1000, 1000);
    fields.Optional("drag", _drag).AtLeast(0);
    // Degrees a second about the emitter.
    fields.Optional("orbit", _orbit).Within(-3600, 3600);
    fields.Optional("bounce", _bounce);

    fields.Optional("look", _look);
    fields.Optional("softness", _softness).Within(0, 1);
    fields.Optional("stretch", _stretch).AtLeast(0);
    fields.Optional("startColor", startColor);
    fields.Optional("sizeOverLife", _sizeOverLife);
    fields.Optional("colorOverLife", _colorOverLife);
}

void ParticleSystem::Check(const Checker& check) {
    // Submit divides by the lifetime. The smaller end is tested, whichever way round the range is
    // written.
    check.That(std::min(_lifetime.x, _lifetime.y) > 0, "a particle's lifetime must be above 0");
    check.That(std::min(_size.x, _size.y) > 0, "a particle's size must be above 0");
    // The floor is at world height 0, and a local particle's center holds no world height to
    // measure from.
    check.That(!_bounce || !_local, "local particles cannot bounce on the floor");
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetObject()->FindAllInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetObject()->FindAllInChildren<ParticleSystem>())
        system->_emitting = false;
}

bool ParticleSystem::IsPlaying() const {
    return _emitting || !_particles.empty();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Updates::Join(this);
    if (_playOnEnable) StartEmitting();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Updates::Leave(this);
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::StartEmitting() {
    // On an inactive system this starts nothing. Particles still alive from an earlier start are
    // kept.
    _emitting = _burstIsDue = IsActiveAndEnabled();
    _time = -_delay;
    _particlesOwed = 0;
}

void ParticleSystem::Update() {
    const float seconds = _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (seconds == 0 || !IsPlaying()) return;
    // Moved before new ones are emitted, because Emit already moves each newcomer by its own part
    // of the frame.
    for (Particle& particle : _particles) Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
    // Leaves out the rest of the delay: a step of 0.3 from -0.1 emits for 0.2 seconds.
    const float before = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0) return;
    // A burst is shown at its birth, so that even the shortest flash is seen in a long frame.
    if (std::exchange(_burstIsDue, false)) Emit(_burst, 0);

    // Without a loop, emission ends at the duration: with a duration of 1, a step from 0.9 to 1.2
    // emits for 0.1 seconds.
    const float emittingSeconds = (_loop ? _time : std::min(_time, _duration)) - before;
    _particlesOwed += _rate * emittingSeconds;
    Emit(FloorToInt(_particlesOwed), emittingSeconds);
    // Carries the fraction over, so low rates work at any frame length: 10 a second at 0.016
    // seconds owes 0.16 a frame and emits in the seventh, keeping 0.12. Whole particles above the
    // limit are dropped, not owed.
    _particlesOwed = glm::fract(_particlesOwed);

    if (_time < _duration) return;
    _emitting = _burstIsDue = _loop;
    // Keeps the overrun, so that rounds do not drift, and leaves out the delay, which comes before
    // the first round alone.
    _time = std::fmod(_time, _duration);
}

void ParticleSystem::Emit(int count, float withinSeconds) {
    count = std::min(count, MostParticles - static_cast<int>(_particles.size()));
    // Evenly round a disc or ring, so that a wave has no gaps.
    const float firstHeading = Draw({0, 360});
    for (int i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        // The same share sets heading and age: four particles start 90 degrees apart and have
        // moved for 0, 1/4, 1/2 and 3/4 of the time. A burst passes 0 seconds and shows all of
        // them at birth.
        Move(_particles.emplace_back(NewParticle(firstHeading + 360 * share)), withinSeconds * share);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle(float heading) const {
    const bool isSphere = _shape == EmitterShape::Sphere;
    const Vec3 outward = isSphere ? DrawDirection(180) : AngleAxis(heading, Axis::Up) * Axis::Forward;
    // The root evens out the density, which would otherwise crowd at the center. Half the radius
    // holds a quarter of a disc, so a draw of 0.25 gives 0.5; in a sphere it holds an eighth,
    // hence the cube root.
    const float reach = _shape == EmitterShape::Ring ? 1 : std::pow(Draw({0, 1}), isSphere ? 1.0f / 3 : 0.5f);
    // World particles take the emitter's rotation now and are then free of it; local ones leave it
    // to Submit, which applies the current one.
    const Quat axes = _local ? NoRotation : GetObject()->Rotation();

    Particle particle;
    particle.center = _local ? Vec3(0) : GetObject()->Position();
    particle.offset = axes * (_offset + outward * (_radius * reach));
    particle.velocity = axes * LookRotation(_direction) * DrawDirection(_spread);
    // One draw to a statement fixes their order, which C++ leaves open within an expression, so a
    // seed repeats the same particles.
    particle.velocity *= Draw(_speed);
    particle.velocity += axes * outward * Draw(_outward);
    particle.spin = DrawDirection(180);
    particle.spin *= Draw(_spin);
    particle.color = startColor;
    particle.size = Draw(_size);
    particle.lifetime = Draw(_lifetime);
    return particle;
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    const Vec3 before = particle.velocity;
    // The exponential makes drag independent of frame length: two half steps slow as much as one
    // whole step.
    particle.velocity = (before - Axis::Up * (_gravity * seconds)) * std::exp(-_drag * seconds);
    // The mean of old and new velocity is exact for gravity without drag: from rest, gravity 10
    // gives a fall of 5 in the first second.
    particle.offset += (before + particle.velocity) * (seconds / 2);
    if (_orbit != 0) {
        const Quat turn = AngleAxis(_orbit * seconds, Axis::Up);
        particle.offset = turn * particle.offset;
        particle.velocity = turn * particle.velocity;
    }
    if (!_bounce || particle.velocity.y >= 0) return;
    // Finds the height of the lower edge as Submit places it, with offset and size scaled but not
    // the center. A scale of 0 must leave here, before the division below.
    if (particle.center.y + (particle.offset.y - particle.size / 2) * Scale() >= 0 || Scale() == 0) return;
    // Sets the lower edge on the floor: center 2, size 1 and scale 2 give -0.5, and 2 + (-0.5 -
    // 0.5) * 2 is 0.
    particle.offset.y = particle.size / 2 - particle.center.y / Scale();
    particle.velocity *= Vec3(*_bounce, -*_bounce, *_bounce);
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.empty()) return;
    const float scale = Scale();
    // A world particle already has its birth position in `center`, so only the scale is added for
    // it.
    const Vec3 origin = _local ? GetObject()->Position() : Vec3(0);
    const glm::mat3 axes = glm::mat3_cast(_local ? GetObject()->Rotation() : NoRotation) * scale;
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const Vec3 position = origin + particle.center + axes * particle.offset;
        const float size = particle.size * _sizeOverLife.Evaluate(life) * scale;
        const Color color = particle.color * _colorOverLife.Evaluate(life);
        if (_look == ParticleLook::Chunk) {
            // A second ahead, so that the chunks of a burst do not all start upright.
            const Quat rotation = AngleAxis(Length(particle.spin) * (particle.age + 1), particle.spin);
            list.chunks.push_back({position, rotation, size, color});
        } else {
            // The orbit turns the offset without showing in the velocity, so its sideways speed is
            // added for the stretch to follow the path seen: 90 degrees a second at distance 2 is
            // about 3.14.
            const Vec3 velocity = particle.velocity + glm::cross(Axis::Up, particle.offset) * glm::radians(_orbit);
            const bool additive = _look == ParticleLook::Additive;
            list.puffs.push_back({position, size, color, _softness, additive, axes * velocity * _stretch});
        }
    }
}

}  // namespace Engine
