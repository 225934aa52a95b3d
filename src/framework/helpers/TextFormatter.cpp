#include "framework/helpers/TextFormatter.h"

#include <fmt/format.h>

#include <cstdint>

namespace Vormex::TextFormatter {
namespace {

constexpr int Thousand = 1000;
constexpr int Million = 1'000'000;

/// In whole numbers, since a half such as 1.05 has no exact binary form to round.
std::string WithOneDecimal(std::int64_t amount, int unit, char suffix) {
    const std::int64_t tenths = (amount * 10 + unit / 2) / unit;
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

}  // namespace

std::string ResourceCountIdleFormat(int amount) {
    if (amount < Thousand) return std::to_string(amount);
    return amount < Million ? WithOneDecimal(amount, Thousand, 'K') : WithOneDecimal(amount, Million, 'M');
}

std::string GetCounter(int firstNumber, int secondNumber) {
    return fmt::format("<size=100%>{}/<size=80%>{}", firstNumber, secondNumber);
}

}  // namespace Vormex::TextFormatter
