#pragma once

#include <cstdint>

namespace Engine {

/// A small uniform generator that gives the same numbers for the same seed on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    /// The minimum is included and the maximum is not; an empty range gives the minimum.
    int Range(int min, int max);
    /// Both bounds are included.
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The run's one shared source, from which every choice of the game is drawn.
namespace Random {
int Range(int min, int max);
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
}  // namespace Random

}  // namespace Engine
