#pragma once

#include "framework/Framework.h"

/// Operations on the components of vectors, and on the positions of objects.
namespace Vormex::VectorExtensions {

Vec3 WithX(Vec3 vector, float newValue);
Vec3 WithY(Vec3 vector, float newValue);
Vec3 WithZ(Vec3 vector, float newValue);
Vec2 XZ(const Vec3& vector);
Vec3 XZ(Vec2 vector);
Vec3 XY(Vec2 vector);

template <class T>
T Min(glm::vec<2, T> vector) {
    return std::min(vector.x, vector.y);
}
template <class T>
T Max(glm::vec<2, T> vector) {
    return std::max(vector.x, vector.y);
}
template <class Predicate>
bool Have(const Vec3& source, Predicate holds) {
    return holds(source.x) || holds(source.y) || holds(source.z);
}

Vec2 Abs(Vec2 vector);
float Sum(Vec2 vector);
float GetAverage(const Vec3& vector);
/// Per component: 0 where it is above 0, else 1.
Vec3 NormalizeInvert(const Vec3& vector);

/// Between the two components, in either order and with both included.
float Random(Vec2 range);
int Random(Vec2Int range);
/// Each component between those of the two corners.
Vec3 RandomBetween(const Vec3& min, const Vec3& max);

Vec3 MultiplyXYZ(const Vec3& vector, const Vec3& value);
/// Keeps the parts of the rotation where the axis is 1 and drops those where it is 0. The result is not normalised.
Quat Multiply(const Quat& rotation, const Vec3& axis);
/// Dividing by 0 gives 0.
float DivideVectorValue(float source, float divider);
Vec3 Divide(const Vec3& source, const Vec3& divider);

bool IsSame(const Vec3& vector1, Vec2 vector2, float maxDistance = 0.1f);
bool SameDirection(const Vec3& forwardSource, const Vec3& forwardTarget);
bool SameDirection(Ref<SceneObject> source, Ref<SceneObject> target);
float SqrDistance(const Vec3& firstPoint, const Vec3& secondPoint);
float SqrDistance(Ref<SceneObject> first, Ref<SceneObject> second);
/// The point on the ground (height 0) at that distance from the centre toward the target.
Vec3 GetPointOnCircle(const Vec3& targetPoint, const Vec3& center, float radius);

void SetX(Ref<SceneObject> target, float x);
void SetY(Ref<SceneObject> target, float y);
void SetZ(Ref<SceneObject> target, float z);
void SetLocalX(Ref<SceneObject> target, float x);
void SetLocalY(Ref<SceneObject> target, float y);
void SetLocalZ(Ref<SceneObject> target, float z);

}  // namespace Vormex::VectorExtensions
