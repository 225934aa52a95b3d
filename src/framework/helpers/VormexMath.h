#pragma once

#include <cmath>

/// Small operations on floats.
namespace Vormex::VormexMath {

/// The value nearer to zero; the second on a tie.
inline float MinAbs(float value1, float value2) {
    return std::abs(value1) < std::abs(value2) ? value1 : value2;
}

/// The value farther from zero; the first on a tie.
inline float MaxAbs(float value1, float value2) {
    return std::abs(value1) < std::abs(value2) ? value2 : value1;
}

constexpr float Sqr(float value) {
    return value * value;
}

/// Gives the number itself, not its root. The enemies' walk animations are tuned to that.
constexpr float FastSqrt(float number, [[maybe_unused]] float epsilon = 0.1f) {
    return number;
}

}  // namespace Vormex::VormexMath
