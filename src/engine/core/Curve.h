#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A value over time, given as [time, value] keys in rising time and straight between them.
struct Curve {
    std::vector<Vec2> keys;

    /// Holds the first and the last value beyond the keys; 0 without keys.
    float Evaluate(float time) const;
};

}  // namespace Engine
