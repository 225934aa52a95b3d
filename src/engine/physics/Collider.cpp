/*
 * Turns collider components into world shapes and signs them in and out of the PhysicsWorld as
 * they are switched on and off. Placed asks the subclass's ShapeAt for the shape and caches it
 * with its bounds. The setters that change a size or the center drop that cache through OnResized,
 * since they leave the object's pose version as it was.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(CapsuleCollider);

void Collider::Describe(Fields& fields) {
    fields.Optional("layer", _layer);
    fields.Optional("isTrigger", _isTrigger);
    fields.Optional("center", _center);
}

void Collider::SetCenter(const Vec3& center) {
    _center = center;
    OnResized();
}

void Collider::OnEnable() {
    Run::Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Run::Get<PhysicsWorld>().Remove(*this);
}

const Collider::Placement& Collider::Placed() const {
    const SceneObject& object = *GetObject();
    // An empty version equals no number, so the first call and the first one after OnResized both
    // rebuild.
    if (_placedVersion != object.PoseVersion()) {
        _placedVersion = object.PoseVersion();
        _placement.shape = ShapeAt(object.TransformPoint(_center), object.Rotation(), glm::abs(object.WorldScale()));
        _placement.bounds = BoundsOf(_placement.shape);
    }
    return _placement;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius).AtLeast(0);
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(0.0f, radius);
    OnResized();
}

Shape SphereCollider::ShapeAt(const Vec3& center, const Quat&, const Vec3& scale) const {
    // A ball is a capsule whose ends coincide. Radius 0.5 under scale (1, 3, 2) gives 1.5.
    return Capsule{center, center, _radius * std::max({scale.x, scale.y, scale.z})};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
}

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    OnResized();
}

Shape BoxCollider::ShapeAt(const Vec3& center, const Quat& rotation, const Vec3& scale) const {
    // A negative size counts as positive, so the half sizes never drop below zero.
    return Box{center, glm::mat3_cast(rotation), glm::abs(_size) * scale / 2.0f};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius).AtLeast(0);
    fields.Optional("height", _height).AtLeast(0);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(0.0f, radius);
    OnResized();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(0.0f, height);
    OnResized();
}

Shape CapsuleCollider::ShapeAt(const Vec3& center, const Quat& rotation, const Vec3& scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    // The segment runs between the centers of the caps: height 2 and radius 0.5 put its ends 0.5
    // from the center. A height below twice the radius leaves a ball.
    const Vec3 toEnd = rotation * Axis::Up * std::max(0.0f, _height * scale.y / 2 - radius);
    return Capsule{center - toEnd, center + toEnd, radius};
}

}  // namespace Engine
