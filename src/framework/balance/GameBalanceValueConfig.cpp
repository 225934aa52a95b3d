/*
 * Computes a tuned number for a level, either from a formula followed by rounding or from a table
 * of presets. GameBalanceValueConfig reads the settings and picks the path; GameBalanceCalculator
 * holds the bare formulas and does no rounding.
 */
#include "framework/balance/GameBalanceValueConfig.h"

#include "framework/configs/Tuning.h"

#include <stdexcept>

namespace Vormex {

float GameBalanceCalculator::Calculate(GameBalanceFormula formula, float baseValue, float step, float stepGrowthRate,
                                       float stepGrowthAcceleration, int level) {
    if (level <= 0) return baseValue;
    // The acceleration bends the level itself: at level 3 an acceleration of 1 gives 3 steps, and
    // 2 gives 9. With start 100, step 10 and rate 1, Plus then yields 130 or 190.
    const double steps = std::pow(level, static_cast<double>(stepGrowthAcceleration));
    switch (formula) {
        case GameBalanceFormula::Exponent:
            // Here the step is a factor: start 100, step 1.5, and rate and acceleration 1 give 225
            // at level 2.
            return static_cast<float>(baseValue * std::pow(step, steps * stepGrowthRate));
        case GameBalanceFormula::Plus: return static_cast<float>(baseValue + steps * step * stepGrowthRate);
        case GameBalanceFormula::Minus: return static_cast<float>(baseValue - steps * step * stepGrowthRate);
        // Preset ends up here only when this function is called directly, since the config handles
        // tables before it.
        default: throw std::out_of_range("\"formula\" is not one that can be calculated.");
    }
}

void GameBalanceValueConfig::Describe(Fields& fields) {
    fields.Required("formula", formula);
    fields.Optional("start", start).Within(-Tuning::MostPoints, Tuning::MostPoints);
    fields.Optional("step", step).Within(-Tuning::MostPoints, Tuning::MostPoints);
    fields.Optional("stepGrowthRate", stepGrowthRate).Within(-Tuning::LargestFactor, Tuning::LargestFactor);
    fields.Optional("stepGrowthAcceleration", stepGrowthAcceleration)
        .Within(-Tuning::LargestFactor, Tuning::LargestFactor);
    fields.Optional("round", round);
    fields.Optional("presetValues", presetValues).EachWithin(-Tuning::MostPoints, Tuning::MostPoints);
    fields.Optional("useLastWhenOutOfRangeOfPreset", useLastWhenOutOfRangeOfPreset);
}

float GameBalanceValueConfig::Calculate(int level) const {
    // Levels below 0 read the first preset. Table values are returned as written, without the
    // rounding rule.
    if (isPreset()) return PresetAt(std::max(level, 0));
    // Negative levels do not stop here: they also start from the base value but are then rounded.
    // With start 7 and Nearest5, level 0 gives 7 and level -1 gives 5.
    if (level == 0) return start;
    const float value =
        GameBalanceCalculator::Calculate(formula, start, step, stepGrowthRate, stepGrowthAcceleration, level);
    return GameBalanceRoundCalculator::RoundValue(round, value);
}

float GameBalanceValueConfig::PresetAt(int level) const {
    // An empty table gives 0 whatever the flag says, which also keeps back() and size() - 1 below
    // from meeting an empty list.
    if (presetValues.empty()) return 0;
    if (level < std::ssize(presetValues)) return presetValues[static_cast<std::size_t>(level)];
    // With presets 10, 20 and 30, level 2 gives 30, and level 5 gives 30 as well if the flag is
    // set; otherwise it throws.
    if (useLastWhenOutOfRangeOfPreset) return presetValues.back();
    throw std::out_of_range(
        fmt::format("The curve has presets up to level {}, and none for level {}.", presetValues.size() - 1, level));
}

}  // namespace Vormex
