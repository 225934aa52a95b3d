#pragma once

#include <numbers>

#include "framework/Framework.h"

/// Two ways to build a rotation.
namespace Vormex::QuaternionExtensions {

/// The angle is in radians, and the axis is taken as it is.
inline Quat CreateFromAxisAngle(const Vec3& axis, float angle) {
    return {std::cos(angle / 2), axis * std::sin(angle / 2)};
}

/// The shortest turn from the forward axis to the direction between the points.
inline Quat LookAt(const Vec3& sourcePoint, const Vec3& destinationPoint) {
    constexpr float Parallel = 0.000001f;
    const Vec3 direction = Normalized(destinationPoint - sourcePoint);
    const float dot = Dot(direction, Axis::Forward);
    if (std::abs(dot + 1) < Parallel) return CreateFromAxisAngle(Axis::Up, std::numbers::pi_v<float>);
    if (std::abs(dot - 1) < Parallel) return NoRotation;
    return CreateFromAxisAngle(Normalized(glm::cross(Axis::Forward, direction)), std::acos(dot));
}

}  // namespace Vormex::QuaternionExtensions
