#include "game/talents/TalentsSettings.h"

#include "game/talents/TalentConfig.h"

namespace GameCore {

REGISTER_TYPE(TalentsSettings);

void TalentsSettings::Describe(Fields& fields) {
    fields.Required("talentsGroup", talentsGroup);
    fields.Optional("maxTalentLevel", maxTalentLevel).AtLeast(1);
    fields.Required("drawPrices", drawPrices).NotEmpty();
}

void TalentsSettings::Check(const Checker& check) {
    check.That(std::ranges::all_of(drawPrices, [](int price) { return price >= 0; }), "a draw price is negative");
}

int TalentsSettings::GetDrawPrice(int drawIndex) const {
    return drawPrices[std::clamp(drawIndex, 0, ArrayExtensions::Count(drawPrices) - 1)];
}

}  // namespace GameCore
