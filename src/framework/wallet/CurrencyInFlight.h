#pragma once

#include <utility>

#include "framework/wallet/CurrencyModel.h"

namespace Vormex {

/// Currency on its way to the wallet: owed from the moment it sets off, so that an owner which goes before the last
/// icon has landed can still pay the rest.
class CurrencyInFlight {
public:
    void Owe(int amount) { _owed += amount; }
    /// One share has landed.
    void Land(CurrencyModel& model, int share) {
        _owed -= share;
        model.Earn(static_cast<float>(share), true);
    }
    /// Pays at once what has not landed; for the owner's destroy hook.
    void PayRest(CurrencyModel& model) {
        if (_owed > 0) model.Earn(static_cast<float>(std::exchange(_owed, 0)), false);
    }
    int owed() const { return _owed; }

private:
    int _owed = 0;
};

}  // namespace Vormex
