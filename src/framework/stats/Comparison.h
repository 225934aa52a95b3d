/*
 * Evaluates a comparison chosen at run time, with the operator given first or last.
 */
#pragma once

namespace Vormex {

/// A test between two numbers that data can choose.
enum class Comparison { Greater, GreaterEqual, Less, LessEqual, Equal, NotEqual };

namespace ComparisonExtension {

// Equality is exact, without a tolerance.
constexpr bool Compare(Comparison comparison, float a, float b) {
    switch (comparison) {
        case Comparison::Greater: return a > b;
        case Comparison::GreaterEqual: return a >= b;
        case Comparison::Less: return a < b;
        case Comparison::LessEqual: return a <= b;
        case Comparison::Equal: return a == b;
        case Comparison::NotEqual: return a != b;
    }
    // Reached only by a value outside the enumerators, for which the test fails.
    return false;
}

constexpr bool Compare(Comparison comparison, int a, int b) {
    // The conversion is exact for ints up to 16777216 in magnitude.
    return Compare(comparison, static_cast<float>(a), static_cast<float>(b));
}

constexpr bool Compare(float a, float b, Comparison comparison) {
    return Compare(comparison, a, b);
}

}  // namespace ComparisonExtension
}  // namespace Vormex
