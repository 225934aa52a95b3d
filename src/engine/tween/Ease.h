#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Maps progress from 0 to 1 onto the eased progress, which is exactly 0 and 1 at the ends.
float Eased(Ease ease, float progress);

}  // namespace Engine
