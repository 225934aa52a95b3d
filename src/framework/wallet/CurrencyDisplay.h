#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/scenery/Pulser.h"
#include "framework/wallet/CurrencyPresenter.h"

namespace Vormex {

/// A counter that shows the balance of one currency and pulses on every change.
class CurrencyDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    virtual Ref<CurrencyPresenter> currencyPresenter() const = 0;
    Ref<RectTransform> icon() const { return _iconRect; }
    Ref<RectTransform> rectTransform() const { return _rectTransform; }
    Ref<Canvas> canvas() const { return _canvas; }

    void SetAmount(float amount);
    /// Whether the pulse dies down while the game is paused.
    void SetIsIndependentTweensUpdate(bool independent);
    void DebugAdd();

protected:
    void Construct() override;
    virtual std::string FormatAmount(float amount) const;
    virtual void OnSetAmount(float /*amount*/) {}

private:
    Ref<RectTransform> _iconRect;
    Ref<Text> _amountText;
    bool _mainDisplay = false;
    OnSelf<Pulser> _pulseAnimation{this};
    OnSelf<RectTransform> _rectTransform{this};
    OnSelf<Canvas> _canvas{this};
};

/// The counter of a presenter's currency, rounded down and shortened to thousands or millions.
template <class Presenter>
class ShortCurrencyDisplay : public CurrencyDisplay {
public:
    Ref<CurrencyPresenter> currencyPresenter() const override { return _presenter; }

protected:
    std::string FormatAmount(float amount) const override;

private:
    Injected<Presenter> _presenter{this};
};

class SoftCurrencyDisplay : public ShortCurrencyDisplay<SoftCurrencyPresenter> {};
class HardCurrencyDisplay : public ShortCurrencyDisplay<HardCurrencyPresenter> {};
class TicketCurrencyDisplay : public ShortCurrencyDisplay<TicketCurrencyPresenter> {};
class XpCurrencyDisplay : public ShortCurrencyDisplay<XpCurrencyPresenter> {};

}  // namespace Vormex
