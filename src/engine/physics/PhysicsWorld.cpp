/*
 * Keeps the enabled colliders by layer and moves the bodies in time with the frame. In the Step
 * phase bodies move first, so that triggers see where they have got to; _movedUntil records how
 * far motion has come, so the passes never cover the same stretch twice.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Rigidbody.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() {
    Run& run = Run::Current();
    run.AddPass(Phase::Step, [this] {
        MoveBodiesUntil(Time::Now() - Run::Current().clock.unsteppedTime);
        _triggers.Step(_colliders, settings);
    });
    // Bodies also cover the time left over after the last step, so they move evenly at any frame rate.
    run.AddPass(Phase::AfterSteps, [this] { MoveBodiesUntil(Time::Now()); });
}

void PhysicsWorld::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
    // Starts from where the collider stands now, so nothing from before it was switched off
    // carries over.
    collider._sweepStart = collider.WorldBounds().Center();
    collider._wasSwept = false;
    _colliders[collider.GetLayer().index].push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider._serial = 0;
    std::erase(_colliders[collider.GetLayer().index], &collider);
}

std::vector<const Collider*> PhysicsWorld::SolidsIn(const Bounds& region, LayerMask layers) const {
    constexpr float Flat = 1e-5f;

    std::vector<const Collider*> solids;
    for (int index = 0; index < MaxLayers; ++index) {
        if (!layers.Has({index})) continue;
        for (const Collider* collider : _colliders[index]) {
            if (collider->IsTrigger()) continue;
            const Bounds& bounds = collider->WorldBounds();
            if (Overlap(bounds, region) && bounds.Size().y > Flat) solids.push_back(collider);
        }
    }
    return solids;
}

void PhysicsWorld::MoveBodiesUntil(double time) {
    constexpr float Negligible = 1e-6f;

    const auto seconds = static_cast<float>(time - _movedUntil);
    // Also catches a time already covered, which gives a negative span. _movedUntil stays put, so
    // a skipped sliver is made up later.
    if (seconds < Negligible) return;
    _movedUntil = time;
    for (Rigidbody* body : _bodies) {
        if (body->constraints == Constraints::FreezeAll) continue;
        // Gravity goes in before the move: from rest, 0.02 seconds at -9.81 gives a velocity of
        // -0.1962 and a fall of 0.003924.
        if (body->useGravity) body->velocity += settings.gravity * seconds;
        body->Move(body->velocity * seconds);
    }
}

}  // namespace Engine
