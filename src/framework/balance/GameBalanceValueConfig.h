#pragma once

#include <vector>

#include "framework/Framework.h"
#include "framework/balance/GameBalanceRound.h"

namespace Vormex {

enum class GameBalanceFormula { Exponent = 1, Plus, Minus, Preset };

namespace GameBalanceCalculator {

/// The base value up to level 0. Above it, a formula other than Exponent, Plus and Minus throws.
float Calculate(GameBalanceFormula formula, float baseValue, float step, float stepGrowthRate,
                float stepGrowthAcceleration, int level);

}  // namespace GameBalanceCalculator

/// Turns a level into a tuned value, by a formula and a rounding rule or from a table.
struct GameBalanceValueConfig {
    void Describe(Fields& fields);

    bool isPreset() const { return formula == GameBalanceFormula::Preset; }

    /// Level 0 is never rounded. Throws beyond the end of a table that does not hold its last value.
    float Calculate(int level) const;
    int CalculateToInt(int level) const { return ToInt(Calculate(level)); }
    float CalculateToFloat(int level) const { return Calculate(level); }

    GameBalanceFormula formula = GameBalanceFormula::Plus;
    float start = 0;
    float step = 0;
    float stepGrowthRate = 1;
    float stepGrowthAcceleration = 1;
    GameBalanceRound round = GameBalanceRound::None;
    std::vector<float> presetValues;
    bool useLastWhenOutOfRangeOfPreset = true;

private:
    float PresetAt(int level) const;
};

}  // namespace Vormex
