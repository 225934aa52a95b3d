/*
 * Gives a one-time reward when the player enters: the view hides at once while icons carry the
 * amount to the HUD. Each landing share is credited as it arrives, and onCollected is sent only
 * when the whole flight is over.
 */
#include "game/pickups/GetHCView.h"

#include "framework/configs/Tuning.h"
#include "framework/wallet/CollectCurrencyPoints.h"
#include "game/pickups/CurrencyPlayerInteractor.h"
#include "game/rooms/Pop.h"

namespace GameCore {

REGISTER_TYPE(GetHCView);

void GetHCView::Describe(Fields& fields) {
    fields.Required("amount", _amount).Within(0, Tuning::LargestPayment);
}

void GetHCView::OnPlayerEnter() {
    if (_isHided || _isUsed) return;
    _isUsed = true;
    CollectReward();
    Hide();
}

void GetHCView::CollectReward() {
    const auto point = collectCurrencyPoints->GetPoint(GetObject()->Position());
    _inFlight.Owe(_amount);
    // Shares reduce the debt one by one: if 3 of 5 have landed when the view is destroyed,
    // OnDestroy pays the other 2.
    const auto credit = [this](int share) { _inFlight.Land(*hardCurrencyModel, share); };
    const auto finish = [this, point] {
        _isCollected = true;
        onCollected.Dispatch();
        Hide();
        collectCurrencyPoints->ReturnPoint(point);
    };
    hardCurrencyFlyInAnimation->Earn(_amount, point, {this, credit}, {this, finish},
                                     ProfileWithoutScatter(*hardCurrencyFlyInAnimation));
}

void GetHCView::Hide() {
    // The flag is set on the first call, so the second Hide at the end of the flight does not pop
    // the object again.
    if (!std::exchange(_isHided, true)) PopAway(GetObject());
}

void GetHCView::OnDestroy() {
    PlayerTriggerView::OnDestroy();
    _inFlight.PayRest(*hardCurrencyModel);
}

}  // namespace GameCore
