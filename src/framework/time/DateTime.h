#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Vormex {

using TimeSpan = std::chrono::microseconds;
/// A moment in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The midnight that began the moment's day.
inline DateTime DateOf(DateTime moment) {
    return std::chrono::floor<std::chrono::days>(moment);
}

/// Reads an ISO 8601 moment with its offset, such as "2031-05-14T14:00:00.25+02:00"; nothing for any other text.
std::optional<DateTime> ParseDateTime(const std::string& text);

}  // namespace Vormex
