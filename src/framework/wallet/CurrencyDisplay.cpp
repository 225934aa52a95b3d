/*
 * Writes a currency's amount into its label and pulses, and registers each counter with its
 * presenter on construction. The base class rounds up; the four registered counters use the short
 * format instead.
 */
#include "framework/wallet/CurrencyDisplay.h"

#include "framework/helpers/TextFormatter.h"

namespace Vormex {

template <class Presenter>
std::string ShortCurrencyDisplay<Presenter>::FormatAmount(float amount) const {
    return TextFormatter::ResourceCountIdleFormat(FloorToInt(amount));
}

// FormatAmount's body is visible only here, so a display for a further presenter needs its own
// line, below that body.
template class ShortCurrencyDisplay<SoftCurrencyPresenter>;
template class ShortCurrencyDisplay<HardCurrencyPresenter>;
template class ShortCurrencyDisplay<TicketCurrencyPresenter>;
template class ShortCurrencyDisplay<XpCurrencyPresenter>;

REGISTER_TYPE(SoftCurrencyDisplay);
REGISTER_TYPE(HardCurrencyDisplay);
REGISTER_TYPE(TicketCurrencyDisplay);
REGISTER_TYPE(XpCurrencyDisplay);

void CurrencyDisplay::Describe(Fields& fields) {
    fields.Required("iconRect", _iconRect);
    fields.Required("amountText", _amountText);
    fields.Optional("mainDisplay", _mainDisplay);
}

void CurrencyDisplay::Check(const Checker& check) {
    // SetAmount uses the Pulser without testing it.
    check.That(_pulseAnimation.Get(), "a currency counter needs a Pulser on the same object");
}

void CurrencyDisplay::Construct() {
    currencyPresenter()->AddDisplay(this, _mainDisplay);
}

void CurrencyDisplay::SetAmount(float amount) {
    _amountText->text = FormatAmount(amount);
    _pulseAnimation->Punch();
    // The hook runs last, when the label already shows the new amount.
    OnSetAmount(amount);
}

void CurrencyDisplay::SetIsIndependentTweensUpdate(bool independent) {
    _pulseAnimation->isIndependentTweensUpdate = independent;
}

void CurrencyDisplay::DebugAdd() {
    // Earns through the model instead of writing the label.
    currencyPresenter()->model()->Earn(1);
}

std::string CurrencyDisplay::FormatAmount(float amount) const {
    // A balance of 0.2 reads as 1, where the short format would round it down to 0.
    return std::to_string(CeilToInt(amount));
}

}  // namespace Vormex
