#pragma once

#include "framework/time/DateTime.h"

namespace Vormex {

/// How far something timed has come, in seconds.
struct TimeProgressData {
    float leftTime() const { return targetTime - currentTime; }
    float progress() const { return currentTime / targetTime; }

    float currentTime = 0;
    float targetTime = 0;
};

/// Weeks, days and timers. What speaks of the present needs an active TimeFetcher.
namespace TimeUtilities {

DateTime GetStartOfCurrentWeek();
/// The Sunday of that week, at the same time of day.
DateTime GetStartOfWeek(DateTime date);
TimeSpan GetTimeUntilNextDay();

/// Such as "00H:59M" and ":1D:02H:03M:04S".
std::string FormatTimeSpan(TimeSpan span, bool showSeconds);
/// Minutes and seconds, such as "02:05"; hours are not shown.
std::string FormatTimer(TimeSpan span);
std::string FormatTimer(float seconds);

}  // namespace TimeUtilities
}  // namespace Vormex
