#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {

bool Raycast(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers) {
    constexpr float Thickness = 1e-3f;
    constexpr float Longest = 200;
    // A ray aimed at someone's feet ends on the floor, and must not count as stopped by it.
    constexpr float Shortened = 0.99f;

    const Vec3 end = origin + Normalized(direction) * Clamp(distance * Shortened, 0, Longest);
    const Shape ray = Capsule{origin, end, Thickness};
    const Shape start = Capsule{origin, origin, Thickness};
    return std::ranges::any_of(Run::Get<PhysicsWorld>().SolidsIn(BoundsOf(ray), layers), [&](const Collider* solid) {
        return Overlap(ray, solid->WorldShape()) && !Overlap(start, solid->WorldShape());
    });
}

}  // namespace Engine::Physics
