/*
 * Turns linear progress into the curve of an easing. The basic shapes are written as starts from
 * 0, and Out and InOut build the other variants by mirroring them. Eased settles the ends first,
 * so a shape need not hit 0 and 1 exactly itself.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using Shape = float (*)(float);

constexpr float Pi = std::numbers::pi_v<float>;
/// Overshoots by a tenth.
constexpr float BackPull = 1.70158f;

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Back(float t) {
    return t * t * ((BackPull + 1) * t - BackPull);
}
/// Still overshoots by a tenth when squeezed into half of the way.
float StrongBack(float t) {
    // The stronger pull makes up for InOut halving the shape, and its overshoot with it.
    constexpr float Pull = BackPull * 1.525f;
    return t * t * ((Pull + 1) * t - Pull);
}

// Plays the shape backwards and upside down, so a slow start becomes a slow end.
float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
// Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    constexpr float Decay = 10;
    return 1 - std::exp2(-Decay * t) * std::cos(t * 2 * Pi / Period);
}

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    // In half widths: the fall 1, then bounces of 1, 0.5 and 0.25.
    constexpr float FallsInAll = 2.75f;
    float sincePeak = t * FallsInAll;
    float halfWidth = 1;
    // Steps from peak to peak. At t = 0.5, 1.375 becomes -0.125 with a half width of 0.5, giving
    // 0.766.
    while (sincePeak > halfWidth && halfWidth > 0.125f) {
        sincePeak -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 - Quad(halfWidth) + Quad(sincePeak);
}

}  // namespace

float Eased(Ease ease, float progress) {
    // Written as a negation so that a NaN gives 0 too.
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InSine: return Sine(progress);
        case Ease::OutSine: return Out(Sine, progress);
        case Ease::InOutSine: return InOut(Sine, progress);
        case Ease::InQuad: return Quad(progress);
        case Ease::OutQuad: return Out(Quad, progress);
        case Ease::InOutQuad: return InOut(Quad, progress);
        case Ease::InCubic: return Cubic(progress);
        case Ease::OutCubic: return Out(Cubic, progress);
        case Ease::InOutCubic: return InOut(Cubic, progress);
        case Ease::InBack: return Back(progress);
        case Ease::OutBack: return Out(Back, progress);
        case Ease::InOutBack: return InOut(StrongBack, progress);
        case Ease::OutElastic: return Elastic(progress);
        case Ease::OutBounce: return Bounce(progress);
    }
    return progress;
}

}  // namespace Engine
