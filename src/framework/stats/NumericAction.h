#pragma once

#include <string>

namespace Vormex {

/// What a modifier does with its number.
enum class NumericAction { None, Add, Multiply, Divide, Sub };

namespace NumericActionExtension {

float Calculate(NumericAction action, float startValue, float modifierValue);
/// Division truncates toward zero, and a divisor of 0 gives 0. A result too large for an int saturates.
int Calculate(NumericAction action, int startValue, int modifierValue);
/// A factor or divisor as whole percent above 100; any other number as it is.
float GetDeltaPercentValue(NumericAction action, float value);
/// The action's sign stands before the number's own: a factor of 0.8 reads "+-20".
std::string DeltaToString(NumericAction action, float value);

}  // namespace NumericActionExtension
}  // namespace Vormex
