/*
 * Links a currency's model to the counters that show it. The base class does all the work through
 * model(), and each subclass only supplies its injected model. Counters join through AddDisplay,
 * and from then on the model's change signal drives them.
 */
#pragma once

#include <vector>

#include "framework/wallet/CurrencyModel.h"

namespace Vormex {

class CurrencyDisplay;

/// Keeps the counters of one currency up to date; there is one subclass for each currency.
class CurrencyPresenter : public Service {
public:
    // Construct and Dispose both call this, so it must give the same model each time, or the
    // handler would stay on the first one.
    virtual Ref<CurrencyModel> model() const = 0;
    /// The counter whose icon fly-ins land on.
    Ref<CurrencyDisplay> mainDisplay() const { return _mainDisplay; }

    // A new counter gets the current balance at once, without waiting for a change.
    void AddDisplay(Ref<CurrencyDisplay> display, bool main);
    void Dispose() override;

protected:
    void Construct() override;

private:
    void OnChange(float amount);

    std::vector<Ref<CurrencyDisplay>> _displays;
    // Falls to the first counter added, until one is added as main; null before that.
    Ref<CurrencyDisplay> _mainDisplay;
};

class SoftCurrencyPresenter : public CurrencyPresenter {
public:
    Ref<CurrencyModel> model() const override { return softCurrencyModel; }

private:
    Injected<SoftCurrencyModel> softCurrencyModel{this};
};

class HardCurrencyPresenter : public CurrencyPresenter {
public:
    Ref<CurrencyModel> model() const override { return hardCurrencyModel; }

private:
    Injected<HardCurrencyModel> hardCurrencyModel{this};
};

class TicketCurrencyPresenter : public CurrencyPresenter {
public:
    Ref<CurrencyModel> model() const override { return ticketCurrencyModel; }

private:
    Injected<TicketCurrencyModel> ticketCurrencyModel{this};
};

class XpCurrencyPresenter : public CurrencyPresenter {
public:
    Ref<CurrencyModel> model() const override { return xpCurrencyModel; }

private:
    Injected<XpCurrencyModel> xpCurrencyModel{this};
};

}  // namespace Vormex
