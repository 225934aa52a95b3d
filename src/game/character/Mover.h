#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/Game.h"

namespace GameCore {

/// Sets up the character's physics body and hands it its velocity.
class Mover : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    Ref<Rigidbody> rig() const { return _rigidbody; }
    Ref<SceneObject> tr() const { return _rigidbody->GetObject(); }
    Ref<Collider> col() const;

    void SetVelocity(const Vec3& velocity) { _rigidbody->velocity = velocity; }

    /// The share of the height that is left free under the collider.
    float stepHeightRatio = 0.25f;
    float colliderHeight = 2;
    float colliderThickness = 1;
    /// In multiples of the height.
    Vec3 colliderOffset{0};

protected:
    void OnFirstFrame() override;

private:
    void SizeCollider();

    Ref<Rigidbody> _rigidbody;
    InParents<Collider> _collider{this};
};

}  // namespace GameCore
