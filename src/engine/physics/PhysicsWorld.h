#pragma once

#include <span>
#include <vector>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Triggers.h"

namespace Engine {

class Rigidbody;

/// The colliders and bodies that are switched on, and their share of each frame. It keeps no poses of its own: every
/// question is answered from the transforms.
class PhysicsWorld {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body) { _bodies.push_back(&body); }
    void Remove(Rigidbody& body) { std::erase(_bodies, &body); }

    std::span<Rigidbody* const> Bodies() const { return _bodies; }
    /// The colliders of these layers that reach into the region, but for triggers and those squashed flat.
    std::vector<const Collider*> SolidsIn(const Bounds& region, LayerMask layers) const;

    const PhysicsSettings& settings = PhysicsSettings::Get();

private:
    void MoveBodiesUntil(double time);

    CollidersByLayer _colliders;
    std::vector<Rigidbody*> _bodies;
    Triggers _triggers;
    std::uint64_t _lastSerial = 0;
    double _movedUntil = Time::Now();
};

}  // namespace Engine
