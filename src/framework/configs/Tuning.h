#pragma once

// The ranges that tuned numbers must keep to for the game to stay playable. The data check refuses anything outside.

namespace Vormex::Tuning {

/// Metres a second of whatever walks: slower looks stuck, faster cannot be dodged or followed.
inline constexpr double SlowestWalk = 0.5;
inline constexpr double FastestWalk = 30;
/// Metres a second of a shot.
inline constexpr double FastestShot = 200;
/// Degrees a second.
inline constexpr double FastestTurn = 7200;
/// Metres of a range or a distance; a room is some 20 across.
inline constexpr double FarthestReach = 100;
/// Seconds of a wait, a delay or an interval.
inline constexpr double LongestWait = 600;
/// Health, damage, shield or healing.
inline constexpr double MostPoints = 1'000'000;
/// Of one currency, paid or asked at once. A wallet counts single coins up to some 16 million, so whole runs of
/// rewards this large stay well inside it.
inline constexpr double LargestPayment = 100'000;
/// Of a factor on a stat: how much one upgrade may multiply or divide it by.
inline constexpr double LargestFactor = 100;
/// Of how often something happens in a row, such as levels of a talent or hits taken for free.
inline constexpr double MostTimes = 1000;

}  // namespace Vormex::Tuning
