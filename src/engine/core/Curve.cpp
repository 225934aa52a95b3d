/*
 * Finds the first key later than the time and blends from the key before it; of two keys at one
 * time, the later wins.
 */
#include "engine/core/Curve.h"

namespace Engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    const Vec2 previous = *(next - 1);
    return Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, time));
}

}  // namespace Engine
