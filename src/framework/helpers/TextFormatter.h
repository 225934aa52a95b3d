#pragma once

#include <string>

/// The short number texts of prices and counters.
namespace Vormex::TextFormatter {

/// "999", "1.3K", "12.0M". Halves round up, and there is no unit above M.
std::string ResourceCountIdleFormat(int amount);
/// "3/10", with the second number smaller.
std::string GetCounter(int firstNumber, int secondNumber);

}  // namespace Vormex::TextFormatter
