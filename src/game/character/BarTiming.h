#pragma once

/// The pace that the health and shield bars share.
namespace GameCore::BarTiming {

inline constexpr float FadeSeconds = 0.35f;
inline constexpr float SlideSeconds = 0.25f;

}  // namespace GameCore::BarTiming
