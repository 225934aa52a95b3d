/*
 * Stateless number helpers, in which the two roundings to a whole multiple share one path: divide
 * in float, round, then multiply back.
 */
#pragma once

#include <cmath>

#include "engine/core/Math.h"

/// Conversions, rounding and comparison of numbers. Rounding takes halves to the even neighbour.
namespace Vormex::NumberExtensions {

inline int ToInt(bool value) {
    return value ? 1 : 0;
}
inline int ToInt(float value) {
    return Engine::ToInt(value);
}
inline int ToIntRound(float value) {
    return Engine::RoundToInt(value);
}

inline float RoundToNearest(float num, float nearest) {
    return std::nearbyint(num / nearest) * nearest;
}
inline double RoundToNearest(double num, float nearest) {
    return std::nearbyint(num / nearest) * nearest;
}
inline int RoundToNearestInt(float num, int nearest) {
    // The product is taken in double, which holds any int exactly, whereas a float product could
    // lose low digits. For 25 and 10, 2.5 rounds to 2 and gives 20.
    return Engine::ToInt(static_cast<double>(ToIntRound(num / static_cast<float>(nearest))) * nearest);
}
inline int RoundToNearest(int num, int nearest) {
    return RoundToNearestInt(static_cast<float>(num), nearest);
}

/// Zero counts as positive.
inline int Sign(float num) {
    return num >= 0 ? 1 : -1;
}

// The tolerance is absolute and inclusive, whatever the size of the values.
inline bool IsEqual(float value1, float value2) {
    constexpr float Tolerance = 0.01f;
    return std::abs(value1 - value2) <= Tolerance;
}

}  // namespace Vormex::NumberExtensions
