/*
 * Parses an ISO 8601 timestamp into a UTC time point, or gives nullopt if it is malformed. The
 * fixed-width date and time are checked and read first, then an optional fraction is cut off, and
 * what remains must be exactly an offset.
 */
#include "framework/time/DateTime.h"

#include <algorithm>
#include <string_view>

namespace Vormex {
namespace {

using namespace std::chrono;

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view DateAndTimeShape = "####-##-##T##:##:##";

/// In a shape, '#' stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // Texts of different lengths are unequal, so a short one fails here.
    return std::ranges::equal(text, shape, [](char found, char wanted) {
        return wanted == '#' ? Digits.find(found) != Digits.npos : found == wanted;
    });
}

int NumberAt(std::string_view text, std::size_t start, std::size_t length = 2) {
    // Callers check the shape first, since stoi throws on text without digits.
    return std::stoi(std::string(text.substr(start, length)));
}

std::optional<TimeSpan> TimeOfDay(int hour, int minute, int second) {
    // Refuses 24:00:00 and a leap second's 60.
    if (hours(hour) >= days(1) || minutes(minute) >= hours(1) || seconds(second) >= minutes(1)) return std::nullopt;
    return hours(hour) + minutes(minute) + seconds(second);
}

/// Takes a fraction of a second off the front of the text, if one is there.
TimeSpan TakeFraction(std::string_view& text) {
    constexpr std::size_t KeptDigits = 6;
    if (!HasShape(text.substr(0, 2), ".#")) return {};
    // If the digits run to the end, npos - 1 still makes substr take them all.
    std::string digits(text.substr(1, text.find_first_not_of(Digits, 1) - 1));
    text.remove_prefix(digits.size() + 1);
    // Pads or cuts to microseconds: ".5" becomes 500000, and a seventh digit is dropped.
    digits.resize(KeptDigits, '0');
    return microseconds(std::stoi(digits));
}

std::optional<TimeSpan> ParseOffset(std::string_view text) {
    if (text == "Z") return TimeSpan();
    if (!text.starts_with('+') && !text.starts_with('-')) return std::nullopt;
    const std::string_view amount = text.substr(1);
    const bool hasMinutes = HasShape(amount, "##:##") || HasShape(amount, "####");
    if (!hasMinutes && !HasShape(amount, "##")) return std::nullopt;
    // The last two characters are the minutes with or without a colon.
    const auto offset = TimeOfDay(NumberAt(amount, 0), hasMinutes ? NumberAt(amount, amount.size() - 2) : 0, 0);
    return offset && text.starts_with('-') ? -*offset : offset;
}

}  // namespace

std::optional<DateTime> ParseDateTime(const std::string& text) {
    if (!HasShape(text.substr(0, DateAndTimeShape.size()), DateAndTimeShape)) return std::nullopt;
    const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5) / NumberAt(text, 8);
    const auto time = TimeOfDay(NumberAt(text, 11), NumberAt(text, 14), NumberAt(text, 17));
    std::string_view rest = std::string_view(text).substr(DateAndTimeShape.size());
    const TimeSpan fraction = TakeFraction(rest);
    const auto offset = ParseOffset(rest);
    // Catches well-shaped but impossible dates such as 30 February, before the optionals are
    // dereferenced.
    if (!date.ok() || !time || !offset) return std::nullopt;
    // Subtracting the offset gives UTC: 10:20 at +02:00 is 08:20.
    return sys_days(date) + *time + fraction - *offset;
}

}  // namespace Vormex
