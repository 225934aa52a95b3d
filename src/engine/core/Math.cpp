/*
 * Scalar, vector and rotation helpers on top of glm. Degenerate input, such as equal bounds or a
 * vector next to zero, gets a fixed result instead of a division by zero, and the rotation
 * functions build on that.
 */
#include "engine/core/Math.h"

#include <limits>

namespace Engine {
namespace {

constexpr float ShortestVector = 1e-5f;
constexpr float Epsilon = std::numeric_limits<float>::epsilon();

// Takes an angle from -180 to 180 and makes -90 into 270. A tiny negative such as -0.00001 becomes
// 0, because adding 360 would round to 360 itself, outside the range.
float InFullTurn(float degrees) {
    constexpr float Noise = 1e-4f;
    return degrees < -Noise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping would let not-a-number through, and casting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * Epsilon);
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // sign of the target's weight to avoid the long way round.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

float InverseLerp(float from, float to, float value) {
    // Falling ranges work too: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float RemapClamped(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return Lerp(toMin, toMax, InverseLerp(fromMin, fromMax, value));
}

Vec3 Normalized(const Vec3& vector) {
    const float length = Length(vector);
    return length > ShortestVector ? vector / length : Vec3(0);
}

Quat Normalized(const Quat& rotation) {
    const float length = glm::length(rotation);
    return length > Epsilon && std::isfinite(length) ? rotation / length : NoRotation;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = Distance(from, to);
    // With a distance of 10 and a step of 4 it goes 0.4 of the way. The test for zero keeps a
    // negative step, which moves away, from dividing by it.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
    const float sqrLength = SqrLength(normal);
    // Dividing by the squared length lets the normal have any length.
    return sqrLength < Epsilon ? vector : vector - normal * (Dot(vector, normal) / sqrLength);
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const Vec3 cross = glm::cross(from, to);
    // Both arguments grow with the lengths of the two vectors, so neither needs to be normalised.
    const float angle = glm::degrees(std::atan2(Length(cross), Dot(from, to)));
    return Dot(cross, axis) < 0 ? -angle : angle;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return Normalized(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    constexpr float NearPole = 0.99999f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives not-a-number. Positive pitch tips
    // the forward axis down, hence the minus.
    const float sinPitch = Clamp(-axes[2].y, -1, 1);
    Vec3 radians(std::asin(sinPitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    if (std::abs(sinPitch) > NearPole) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {InFullTurn(degrees.x), InFullTurn(degrees.y), InFullTurn(degrees.z)};
}

Quat LookRotation(const Vec3& direction, const Vec3& up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // Reached when up is zero or parallel to forward. Looking along Up this gives Axis::Right;
    // looking along Axis::Right the projection vanishes too, and the next line steps in.
    if (right == Vec3(0)) right = Normalized(ProjectOnPlane(Axis::Right, forward));
    if (right == Vec3(0)) right = Axis::Forward;
    return Normalized(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

}  // namespace Engine
