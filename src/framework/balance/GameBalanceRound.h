#pragma once

namespace Vormex {

/// A rounding rule. Where a name lists several steps, larger values take the later ones.
enum class GameBalanceRound {
    None,
    Nearest1,
    Nearest0_25,
    Nearest0_5,
    Nearest0_75,
    Nearest5,
    Nearest5_10,
    Nearest5_10_50,
    Nearest5_10_50_100,
    Nearest5_50_100,
    Nearest5_50_500,
    Nearest5_50_500_5000,
    Nearest10,
    Nearest50,
    Nearest100,
    Nearest500,
    Nearest1000,
    Nearest500_2500_5000,
};

namespace GameBalanceRoundCalculator {

/// To the nearest multiple of the rule's step; halves go to the even multiple.
float RoundValue(GameBalanceRound round, float value);

}  // namespace GameBalanceRoundCalculator
}  // namespace Vormex
