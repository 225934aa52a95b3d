/*
 * Applies a modifier's action to a number and words its effect for display. Float and int share
 * one template; ints pass through double and are converted back at the end.
 */
#include "framework/stats/NumericAction.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "framework/balance/GameBalanceRound.h"

namespace Vormex::NumericActionExtension {
namespace {

constexpr float Percent = 100;

template <class Number>
Number Apply(NumericAction action, Number start, Number modifier) {
    switch (action) {
        case NumericAction::Add: return start + modifier;
        case NumericAction::Multiply: return start * modifier;
        case NumericAction::Divide: return start / modifier;
        case NumericAction::Sub: return start - modifier;
        // None leaves the start value unchanged.
        default: return start;
    }
}

std::string_view SignOf(NumericAction action) {
    if (action == NumericAction::Add || action == NumericAction::Multiply) return "+";
    return action == NumericAction::Divide || action == NumericAction::Sub ? "-" : "";
}

}  // namespace

float Calculate(NumericAction action, float startValue, float modifierValue) {
    return Apply(action, startValue, modifierValue);
}

int Calculate(NumericAction action, int startValue, int modifierValue) {
    // Caught before the division, which in double would give an infinity or NaN.
    if (action == NumericAction::Divide && modifierValue == 0) return 0;
    // Double holds every int exactly, and an oversized product reaches ToInt without integer
    // overflow. For example, -7 / 2 is -3.5 and becomes -3.
    return Engine::ToInt(Apply<double>(action, startValue, modifierValue));
}

float GetDeltaPercentValue(NumericAction action, float value) {
    if (action != NumericAction::Multiply && action != NumericAction::Divide) return value;
    // A factor of 1.2 gives 120 - 100 = 20; rounding removes the float error.
    return GameBalanceRoundCalculator::RoundValue(GameBalanceRound::Nearest1, value * Percent - Percent);
}

std::string DeltaToString(NumericAction action, float value) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{}{}", SignOf(action), GetDeltaPercentValue(action, value) + 0.0f);
}

}  // namespace Vormex::NumericActionExtension
