/*
 * Moves bodies by their velocity and pushes them out of solid colliders. Move finds the object's
 * own solid collider, and Slide walks a capsule that stands in for it along the offset in short
 * strides, pushing it clear after each. What Slide returns is the distance really covered, which
 * Move then applies to the object.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

/// A body without gravity walks over anything this low, such as the floor or a sunken door.
constexpr float StepHeight = 0.1f;
// Pushes no longer than this count as clear, so rounding does not use up the pushes.
constexpr float Touching = 1e-5f;
constexpr float Wedged = 0.01f;
constexpr float ShortestStride = 0.02f;
constexpr int MostStrides = 256;
constexpr int MostPushes = 6;

Capsule Shifted(const Capsule& capsule, const Vec3& offset) {
    return {capsule.start + offset, capsule.end + offset, capsule.radius};
}

/// Taking the deepest first keeps a body from catching on the seam between two boxes that lie flush.
Vec3 DeepestWayOut(const Capsule& capsule, const std::vector<const Collider*>& solids, Escape escape) {
    Vec3 deepest{0};
    for (const Collider* solid : solids) {
        const Vec3 way = WayOut(capsule, solid->WorldShape(), escape);
        if (SqrLength(way) > SqrLength(deepest)) deepest = way;
    }
    return deepest;
}

}  // namespace

REGISTER_TYPE(Rigidbody);

void Rigidbody::Describe(Fields& fields) {
    fields.Optional("velocity", velocity);
    fields.Optional("useGravity", useGravity);
    fields.Optional("constraints", constraints);
}

void Rigidbody::Move(const Vec3& offset) {
    // An infinite or NaN offset is dropped here, before it can reach the position.
    if (constraints == Constraints::FreezeAll || !std::isfinite(SqrLength(offset))) return;
    const Ref<Collider> collider = SolidCollider();
    // Without a solid collider the body goes the full way, through anything.
    const Vec3 moved = collider ? Slide(*collider, offset) : offset;
    if (moved != Vec3(0)) GetObject()->SetPosition(GetObject()->Position() + moved);
}

Ref<Collider> Rigidbody::SolidCollider() const {
    for (const auto& component : GetObject()->Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->IsActiveAndEnabled() && !collider->IsTrigger()) return collider;
    }
    return {};
}

void Rigidbody::OnEnable() {
    Run::Get<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    Run::Get<PhysicsWorld>().Remove(*this);
}

Vec3 Rigidbody::Slide(const Collider& collider, const Vec3& offset) {
    const PhysicsWorld& world = Run::Get<PhysicsWorld>();
    // A box moves as the capsule within it, so its corners do not hold it back.
    const Capsule capsule = InnerCapsule(collider.WorldShape());
    const Escape escape = useGravity ? Escape::AnyWay : Escape::Sideways;

    const Bounds& bounds = collider.WorldBounds();
    const float reach = Length(offset) + capsule.radius;
    // Wide enough for the whole way, so the solids are gathered once for all strides.
    Bounds region{bounds.min - reach, bounds.max + reach};
    // For a body whose bottom is at 0, a solid 0.08 high stays below the region and is never
    // gathered.
    if (!useGravity) region.min.y = bounds.min.y + StepHeight;
    std::vector<const Collider*> solids = world.SolidsIn(region, world.settings.LayersThatMeet(collider.GetLayer()));
    std::erase_if(solids, [this](const Collider* solid) { return solid->GetObject()->IsInside(*GetObject()); });

    // Strides shorter than the radius cannot carry it through even the thinnest wall.
    const float longestStride = std::max(capsule.radius / 2, ShortestStride);
    // With radius 0.5 the longest stride is 0.25, so an offset of 1.1 takes 5 strides of 0.22. At
    // least one is taken, so even a zero offset pushes the body out of what it is in.
    const int strides = std::clamp(CeilToInt(Length(offset) / longestStride), 1, MostStrides);
    const auto wayOutAt = [&](const Vec3& shift) { return DeepestWayOut(Shifted(capsule, shift), solids, escape); };
    Vec3 moved{0};
    for (int stride = 0; stride < strides; ++stride) {
        Vec3 next = moved + offset / static_cast<float>(strides);
        Vec3 way = wayOutAt(next);
        for (int push = 0; push < MostPushes && Length(way) > Touching; ++push) {
            next += way;
            // Takes away just the part of the velocity that runs into the solid: a falling body
            // stops on the floor but keeps its speed along it.
            if (Dot(velocity, way) < 0) velocity = ProjectOnPlane(velocity, Normalized(way));
            way = wayOutAt(next);
        }
        // In a gap too narrow for it, each side only pushes it into the other.
        if (Length(way) > Wedged && Length(way) > Length(wayOutAt(moved))) break;
        moved = next;
    }
    return moved;
}

}  // namespace Engine
