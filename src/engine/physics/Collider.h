#pragma once

#include <cstdint>
#include <optional>

#include "engine/Engine.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Shape.h"

namespace Engine {

/// A shape that blocks bodies and rays or, as a trigger, reports what enters and leaves it to the components on its own
/// object.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    Layer GetLayer() const { return _layer; }
    bool IsTrigger() const { return _isTrigger; }
    void SetCenter(const Vec3& center);

    /// Both are also right for a collider that is switched off.
    const Shape& WorldShape() const { return Placed().shape; }
    const Bounds& WorldBounds() const { return Placed().bounds; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The scale is never negative.
    virtual Shape ShapeAt(const Vec3& center, const Quat& rotation, const Vec3& scale) const = 0;
    void OnResized() { _placedVersion.reset(); }

private:
    friend class PhysicsWorld;
    friend class Triggers;

    struct Placement {
        Shape shape;
        Bounds bounds;
    };

    const Placement& Placed() const;

    Layer _layer;
    bool _isTrigger = false;
    Vec3 _center{0};

    mutable Placement _placement;
    mutable std::optional<unsigned> _placedVersion;
    /// A new, higher number each time it is switched on, and 0 while it is off.
    std::uint64_t _serial = 0;
    Vec3 _sweepStart{0};
    bool _wasSwept = false;
};

/// A ball, which grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Shape ShapeAt(const Vec3& center, const Quat& rotation, const Vec3& scale) const override;

    float _radius = 0.5f;
};

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Size() const { return _size; }
    void SetSize(const Vec3& size);

private:
    Shape ShapeAt(const Vec3& center, const Quat& rotation, const Vec3& scale) const override;

    Vec3 _size{1};
};

/// Stands along its object's Y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    void SetHeight(float height);

private:
    Shape ShapeAt(const Vec3& center, const Quat& rotation, const Vec3& scale) const override;

    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace Engine
