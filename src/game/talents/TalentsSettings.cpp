/*
 * Reads and checks the talent settings, and turns the number of earlier draws into a price.
 */
#include "game/talents/TalentsSettings.h"

#include "framework/configs/Tuning.h"
#include "game/talents/TalentConfig.h"

namespace GameCore {

REGISTER_TYPE(TalentsSettings);

void TalentsSettings::Describe(Fields& fields) {
    fields.Required("talentsGroup", talentsGroup);
    fields.Optional("maxTalentLevel", maxTalentLevel).Within(1, Tuning::MostTimes);
    fields.Required("drawPrices", drawPrices).NotEmpty().EachWithin(0, Tuning::LargestPayment);
}

void TalentsSettings::Check(const Checker& check) {
    check.That(std::ranges::all_of(drawPrices, [](int price) { return price >= 0; }), "a draw price is negative");
}

int TalentsSettings::GetDrawPrice(int drawIndex) const {
    // With prices 5, 10 and 20, index 1 costs 10 and index 7 costs 20. The list must have an
    // entry, as Describe demands, or the upper bound would be -1.
    return drawPrices[std::clamp(drawIndex, 0, ArrayExtensions::Count(drawPrices) - 1)];
}

}  // namespace GameCore
