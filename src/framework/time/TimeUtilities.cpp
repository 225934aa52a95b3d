/*
 * Works out day and week boundaries from the active TimeFetcher's clock and turns spans into text.
 * Both formatters build on Part, which cuts one unit out of a span.
 */
#include "framework/time/TimeUtilities.h"

#include "framework/time/TimeFetcher.h"

namespace Vormex::TimeUtilities {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

/// The whole Units that are left over from the whole Larger ones, in two digits.
template <class Unit, class Larger>
std::string Part(TimeSpan span) {
    // For 26 hours, Part<hours, days> leaves 2 after the whole day and gives "02".
    const auto count = (span % Larger(1)) / Unit(1);
    // The sign is written apart because it would otherwise use up one of the two places.
    return fmt::format("{}{:02}", count < 0 ? "-" : "", std::abs(count));
}

}  // namespace

DateTime GetStartOfCurrentWeek() {
    return GetStartOfWeek(TimeFetcher::instance()->today());
}

DateTime GetStartOfWeek(DateTime date) {
    // Subtracting weekdays gives 0 to 6 days: a Wednesday goes back 3, a Sunday stays.
    return date - (std::chrono::weekday(std::chrono::floor<days>(date)) - std::chrono::Sunday);
}

TimeSpan GetTimeUntilNextDay() {
    const DateTime now = TimeFetcher::instance()->now();
    // At 22:30 this is 1.5 hours; at exactly midnight it is a full day.
    return DateOf(now + days(1)) - now;
}

std::string FormatTimeSpan(TimeSpan span, bool showSeconds) {
    std::string text = span >= days(1) ? fmt::format(":{}D:", span / days(1)) : "";
    text += fmt::format("{}H:{}M", Part<hours, days>(span), Part<minutes, hours>(span));
    if (showSeconds) text += fmt::format(":{}S", Part<std::chrono::seconds, minutes>(span));
    return text;
}

std::string FormatTimer(TimeSpan span) {
    return fmt::format("{}:{}", Part<minutes, hours>(span), Part<std::chrono::seconds, minutes>(span));
}

std::string FormatTimer(float seconds) {
    return FormatTimer(std::chrono::seconds(ToInt(seconds)));
}

}  // namespace Vormex::TimeUtilities
