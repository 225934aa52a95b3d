/*
 * Holds a balance in a save property and sends every change through SetAmount, which clamps it
 * before it is stored.
 */
#include "framework/wallet/CurrencyModel.h"

#include "framework/saves/SavePaths.h"

namespace Vormex {

std::string CurrencyModel::savePath() const {
    return SavePaths::crossLevelFolder + "Currencies.save";
}

float CurrencyModel::amount() const {
    return amountProperty().value();
}

void CurrencyModel::SetAmount(float value) {
    // NaN fails the comparison as well and is stored as 0.
    amountProperty().SetValue(value > 0 ? std::min(value, MostAmount) : 0);
}

void CurrencyModel::Earn(float earnAmount, bool callEvent) {
    if (!(earnAmount > 0)) return;
    SetAmount(amount() + earnAmount);
    // Without callEvent, onChange still fires, so counters stay right.
    if (callEvent) earned.Dispatch(earnAmount);
}

void CurrencyModel::Use(float useAmount) {
    SetAmount(amount() - useAmount);
    // Reports the amount asked for: Use(5) on a balance of 3 leaves 0 and dispatches 5.
    used.Dispatch(useAmount);
}

bool CurrencyModel::TryUse(float useAmount) {
    const bool affordable = useAmount > 0 && useAmount <= amount();
    if (affordable) Use(useAmount);
    return affordable;
}

TheSignal<float>& CurrencyModel::onChange() {
    return amountProperty().changed;
}

TheSaveProperty<float>& CurrencyModel::amountProperty() const {
    // Built at first use, because saveId is pure virtual and cannot be called from this class's
    // constructor.
    if (!_amountProperty) _amountProperty.emplace(saveId(), savePath(), 0.0f, SaveRange{0, MostAmount});
    return *_amountProperty;
}

}  // namespace Vormex
