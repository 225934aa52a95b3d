/*
 * Passes each new balance from the model to the registered counters, between Construct and
 * Dispose.
 */
#include "framework/wallet/CurrencyPresenter.h"

#include "framework/wallet/CurrencyDisplay.h"

namespace Vormex {

void CurrencyPresenter::Construct() {
    model()->onChange().On(this, &CurrencyPresenter::OnChange);
}

void CurrencyPresenter::Dispose() {
    model()->onChange().Off(this, &CurrencyPresenter::OnChange);
}

void CurrencyPresenter::AddDisplay(Ref<CurrencyDisplay> display, bool main) {
    // Stands before the duplicate check, so that a counter already on the list can still become
    // the main one.
    if (main) _mainDisplay = display;
    if (std::ranges::find(_displays, display) != _displays.end()) return;
    if (!_mainDisplay) _mainDisplay = display;
    _displays.push_back(display);
    display->SetAmount(model()->amount());
}

void CurrencyPresenter::OnChange(float amount) {
    for (const Ref<CurrencyDisplay>& display : _displays) {
        // Counters are never taken off the list, so an entry may be null.
        if (display) display->SetAmount(amount);
    }
}

}  // namespace Vormex
