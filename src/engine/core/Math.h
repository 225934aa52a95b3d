#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// X is right, Y up and Z forward (left-handed). Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Truncates toward zero. Saturates where an int cannot hold the value; not-a-number gives 0.
int ToInt(double value);
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

/// Not-a-number gives the minimum.
inline float Clamp(float value, float min, float max) {
    return value >= min ? std::min(value, max) : min;
}
inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// Equal within a relative 1e-6 or eight float epsilons, whichever is larger.
bool Approximately(float a, float b);

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// The normalised blend, the short way round.
Quat Lerp(const Quat& from, const Quat& to, float t);
/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float RemapClamped(float value, float fromMin, float fromMax, float toMin, float toMax);

inline float Length(const Vec3& vector) {
    return glm::length(vector);
}
inline float SqrLength(const Vec3& vector) {
    return glm::dot(vector, vector);
}
inline float Distance(const Vec3& a, const Vec3& b) {
    return Length(a - b);
}
inline float Dot(const Vec3& a, const Vec3& b) {
    return glm::dot(a, b);
}
/// The zero vector for a length of 1e-5 or less.
Vec3 Normalized(const Vec3& vector);
/// No rotation for a zero quaternion.
Quat Normalized(const Quat& rotation);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// The vector without its part along the normal; unchanged when the normal is next to zero.
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);
/// Positive when the cross product of the two points along the axis.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

/// Turns about Z, then X, then Y.
Quat Euler(const Vec3& degrees);
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation whose forward axis is the direction; none for a zero direction.
Quat LookRotation(const Vec3& direction, const Vec3& up = Axis::Up);

/// A box along the world's axes.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// A rectangle with Y up.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace Engine
