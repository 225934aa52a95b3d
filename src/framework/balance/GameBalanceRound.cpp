/*
 * Rounds a value to a step that can depend on its size. RoundValue maps each rule to a list of
 * bands, and RoundInBands uses the step of the first band that the value fits.
 */
#include "framework/balance/GameBalanceRound.h"

#include <initializer_list>
#include <limits>

#include "framework/helpers/NumberExtensions.h"

namespace Vormex::GameBalanceRoundCalculator {
namespace {

/// The step for values up to and including a limit.
struct Band {
    float step;
    // A band without a limit takes everything that is left, so it belongs at the end of the list.
    float upTo = std::numeric_limits<float>::infinity();
};

// The bands must be in ascending order of their limits, because the first match wins. Negative
// values are compared as they are, not by size, so they always land in the first band.
float RoundInBands(float value, std::initializer_list<Band> bands) {
    for (const Band& band : bands) {
        if (value <= band.upTo) return NumberExtensions::RoundToNearest(value, band.step);
    }
    // With the lists below, which all end in an open band, only NaN gets here, as it fails every
    // comparison.
    return value;
}

}  // namespace

float RoundValue(GameBalanceRound round, float value) {
    using enum GameBalanceRound;
    switch (round) {
        case None: break;
        case Nearest1: return RoundInBands(value, {{1}});
        case Nearest0_25: return RoundInBands(value, {{0.25f}});
        case Nearest0_5: return RoundInBands(value, {{0.5f}});
        // These are multiples of 0.75, not values that end in .75: 1 becomes 0.75 and 2 becomes
        // 2.25.
        case Nearest0_75: return RoundInBands(value, {{0.75f}});
        case Nearest5: return RoundInBands(value, {{5}});
        case Nearest5_10: return RoundInBands(value, {{5, 100}, {10}});
        // For example, 97 uses step 5 and gives 95, 104 uses step 10 and gives 100, and 1030 uses
        // step 50 and gives 1050. Exactly 100 still uses step 5.
        case Nearest5_10_50: return RoundInBands(value, {{5, 100}, {10, 1000}, {50}});
        case Nearest5_10_50_100: return RoundInBands(value, {{5, 100}, {10, 1000}, {50, 10'000}, {100}});
        case Nearest5_50_100: return RoundInBands(value, {{5, 100}, {50, 1000}, {100}});
        case Nearest5_50_500: return RoundInBands(value, {{5, 100}, {50, 1000}, {500}});
        case Nearest5_50_500_5000: return RoundInBands(value, {{5, 100}, {50, 1000}, {500, 10'000}, {5000}});
        case Nearest10: return RoundInBands(value, {{10}});
        case Nearest50: return RoundInBands(value, {{50}});
        case Nearest100: return RoundInBands(value, {{100}});
        case Nearest500: return RoundInBands(value, {{500}});
        case Nearest1000: return RoundInBands(value, {{1000}});
        case Nearest500_2500_5000: return RoundInBands(value, {{500, 10'000}, {2500, 100'000}, {5000}});
    }
    return value;
}

}  // namespace Vormex::GameBalanceRoundCalculator
