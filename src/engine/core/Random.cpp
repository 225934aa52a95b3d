/*
 * Steps and scrambles a 64-bit state for each number, then maps it onto the range asked for. The
 * free functions draw from the current run's source, so they need a living Run.
 */
#include "engine/core/Random.h"

#include "engine/core/Run.h"

namespace Engine {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Counted in 64 bits, since the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Range(float min, float max) {
    // Dividing by the largest 24-bit number, not by the count of them, lets the share reach
    // exactly 1.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    const double share = static_cast<double>(Next() & Steps) / Steps;
    return static_cast<float>(min + (double{max} - min) * share);
}

int Random::Range(int min, int max) {
    return Run::Current().random.Range(min, max);
}
float Random::Range(float min, float max) {
    return Run::Current().random.Range(min, max);
}
float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace Engine
