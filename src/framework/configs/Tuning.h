#pragma once

// The ranges that tuned numbers must keep to for the game to stay playable. The data check refuses anything outside.

namespace Vormex::Tuning {

/// Metres a second of whatever walks. An enemy may stand still, as hits and stops bring it to 0 in play anyway.
/// Faster cannot be dodged or followed.
inline constexpr double FastestWalk = 30;
/// Metres a second of a shot or of a pulled pickup. What flies keeps its place in a pool until it lands or has flown
/// its distance, so one much slower would outlast a level while every shot adds another.
inline constexpr double SlowestFlight = 0.1;
/// Metres a second of a shot.
inline constexpr double FastestShot = 200;
/// Metres a second squared of a pull down (or up): the earth's is some 10.
inline constexpr double HeaviestFall = 1000;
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
