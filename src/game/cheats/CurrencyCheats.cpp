/*
 * A click either earns the count on top of the balance or replaces the balance with it, and the
 * label shows which by a leading plus sign.
 */
#include "game/cheats/CurrencyCheats.h"

#include "engine/ui/Text.h"

namespace GameCore {

REGISTER_TYPE(HardCurrencyCheat);
REGISTER_TYPE(SoftCurrencyCheat);
REGISTER_TYPE(XpCurrencyCheat);

void CurrencyCheatButton::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Required("count", _count).AtLeast(0);
    fields.Optional("addCount", _addCount);
}

void CurrencyCheatButton::OnEnable() {
    ButtonListener::OnEnable();
    _text->text = fmt::format("{}{}", _addCount ? "+" : "", _count);
}

void CurrencyCheatButton::OnClick() {
    CurrencyModel& model = currencyModel();
    // Setting empties the balance first: with 70 held and a count of 50, it goes from 70 to 0 to
    // 50.
    if (!_addCount) model.Use(model.amount());
    model.Earn(static_cast<float>(_count));
}

}  // namespace GameCore
