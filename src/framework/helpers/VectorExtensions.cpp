/*
 * Builds vector arithmetic, random draws and object placement out of a few small pieces. The With
 * functions return changed copies, which the object setters write back and the circle calculation
 * uses to flatten points. Random draws order their bounds with the header's Min and Max, and the
 * overloads on objects read a position or a forward axis and pass it to the vector versions.
 */
#include "framework/helpers/VectorExtensions.h"

namespace Vormex::VectorExtensions {

Vec3 WithX(Vec3 vector, float newValue) {
    return {newValue, vector.y, vector.z};
}
Vec3 WithY(Vec3 vector, float newValue) {
    return {vector.x, newValue, vector.z};
}
Vec3 WithZ(Vec3 vector, float newValue) {
    return {vector.x, vector.y, newValue};
}
Vec2 XZ(const Vec3& vector) {
    return {vector.x, vector.z};
}
// The second component becomes the depth, so this undoes the other XZ except for the lost height.
Vec3 XZ(Vec2 vector) {
    return {vector.x, 0, vector.y};
}
Vec3 XY(Vec2 vector) {
    return {vector.x, vector.y, 0};
}

Vec2 Abs(Vec2 vector) {
    return glm::abs(vector);
}
float Sum(Vec2 vector) {
    return vector.x + vector.y;
}
float GetAverage(const Vec3& vector) {
    return (vector.x + vector.y + vector.z) / 3;
}
// The comparison gives one bool per component, which is flipped and turned into 0 or 1: (2, 0, -3)
// gives (0, 1, 1).
Vec3 NormalizeInvert(const Vec3& vector) {
    return glm::not_(glm::greaterThan(vector, Vec3(0)));
}

float Random(Vec2 range) {
    return Engine::Random::Range(Min(range), Max(range));
}
int Random(Vec2Int range) {
    // The added 1 keeps the larger bound within reach: (3, 1) asks for the range from 1 to 4 and
    // draws 1, 2 or 3. The larger bound must therefore stay below the greatest int.
    return Engine::Random::Range(Min(range), Max(range) + 1);
}
// Each axis has its own draw, so the result lies anywhere in the box, not just on the line between
// its corners.
Vec3 RandomBetween(const Vec3& min, const Vec3& max) {
    return {Random(Vec2(min.x, max.x)), Random(Vec2(min.y, max.y)), Random(Vec2(min.z, max.z))};
}

Vec3 MultiplyXYZ(const Vec3& vector, const Vec3& value) {
    return vector * value;
}
Quat Multiply(const Quat& rotation, const Vec3& axis) {
    return {rotation.w, Vec3(rotation.x, rotation.y, rotation.z) * axis};
}
float DivideVectorValue(float source, float divider) {
    return source == 0 || divider == 0 ? 0 : source / divider;
}
Vec3 Divide(const Vec3& source, const Vec3& divider) {
    return {DivideVectorValue(source.x, divider.x), DivideVectorValue(source.y, divider.y),
            DivideVectorValue(source.z, divider.z)};
}

// The flat point has depth 0, so the depth of the first vector counts towards the distance.
bool IsSame(const Vec3& vector1, Vec2 vector2, float maxDistance) {
    return SqrDistance(vector1, XY(vector2)) <= maxDistance * maxDistance;
}
// True for angles under 90 degrees; perpendicular or zero vectors give false.
bool SameDirection(const Vec3& forwardSource, const Vec3& forwardTarget) {
    return Dot(forwardSource, forwardTarget) > 0;
}
bool SameDirection(Ref<SceneObject> source, Ref<SceneObject> target) {
    return SameDirection(source->Forward(), target->Forward());
}
float SqrDistance(const Vec3& firstPoint, const Vec3& secondPoint) {
    return SqrLength(firstPoint - secondPoint);
}
float SqrDistance(Ref<SceneObject> first, Ref<SceneObject> second) {
    return SqrDistance(first->Position(), second->Position());
}
// With centre (1, 5, 2), target (4, 9, 6) and radius 10, the flat offset (3, 0, 4) becomes (0.6,
// 0, 0.8), and the result is (7, 0, 10).
Vec3 GetPointOnCircle(const Vec3& targetPoint, const Vec3& center, float radius) {
    return WithY(center, 0) + Normalized(WithY(targetPoint - center, 0)) * radius;
}

void SetX(Ref<SceneObject> target, float x) {
    target->SetPosition(WithX(target->Position(), x));
}
void SetY(Ref<SceneObject> target, float y) {
    target->SetPosition(WithY(target->Position(), y));
}
void SetZ(Ref<SceneObject> target, float z) {
    target->SetPosition(WithZ(target->Position(), z));
}
void SetLocalX(Ref<SceneObject> target, float x) {
    target->SetLocalPosition(WithX(target->LocalPosition(), x));
}
void SetLocalY(Ref<SceneObject> target, float y) {
    target->SetLocalPosition(WithY(target->LocalPosition(), y));
}
void SetLocalZ(Ref<SceneObject> target, float z) {
    target->SetLocalPosition(WithZ(target->LocalPosition(), z));
}

}  // namespace Vormex::VectorExtensions
