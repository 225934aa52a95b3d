/*
 * Prepares a rigidbody to be driven by velocities set from code and fits its collider to the
 * configured figure. The first frame settles constraints, gravity and collider size in one go;
 * later changes to the public size fields do not resize the collider by themselves.
 */
#include "game/character/Mover.h"

#include "engine/physics/Collider.h"
#include "game/Wiring.h"

namespace GameCore {

REGISTER_TYPE(Mover);

void Mover::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Optional("stepHeightRatio", stepHeightRatio).Within(0, 1);
    fields.Optional("colliderHeight", colliderHeight).Positive();
    fields.Optional("colliderThickness", colliderThickness).Positive();
    fields.Optional("colliderOffset", colliderOffset);
}

void Mover::Check(const Checker& check) {
    CheckFound(check, _collider);
    check.That(stepHeightRatio < 1, "a stepHeightRatio of 1 leaves nothing of the collider");
}

Ref<Collider> Mover::col() const {
    return _collider;
}

void Mover::OnFirstFrame() {
    // Constraints that were already chosen are left alone; only a body without any gets its
    // rotation frozen.
    if (_rigidbody->constraints == Constraints::None) _rigidbody->constraints = Constraints::FreezeRotation;
    _rigidbody->useGravity = false;
    SizeCollider();
}

void Mover::SizeCollider() {
    const float height = colliderHeight * (1 - stepHeightRatio);
    // With height 2, ratio 0.25 and no offset, the centre rises by 0.25 and the height shrinks to
    // 1.5. The bottom moves from -1 to -0.5 while the top stays at 1.
    _collider->SetCenter((colliderOffset + Axis::Up * (stepHeightRatio / 2)) * colliderHeight);

    if (const auto capsule = col().As<CapsuleCollider>()) {
        capsule->SetHeight(height);
        // The cap keeps the capsule's diameter from exceeding its height.
        capsule->SetRadius(std::min(colliderThickness, height) / 2);
    } else if (const auto box = col().As<BoxCollider>()) {
        box->SetSize({colliderThickness, height, colliderThickness});
    } else if (const auto sphere = col().As<SphereCollider>()) {
        sphere->SetRadius(height / 2);
    }
}

}  // namespace GameCore
