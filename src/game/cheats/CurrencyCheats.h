#pragma once

#include "framework/wallet/CurrencyModel.h"
#include "framework/widgets/ButtonListener.h"
#include "game/Game.h"

namespace Engine {
class Text;
}

namespace GameCore {

/// A button that adds an amount to a balance, or sets the balance to it.
class CurrencyCheatButton : public ButtonListener {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

protected:
    virtual CurrencyModel& currencyModel() const = 0;
    void OnEnable() override;

private:
    Ref<Text> _text;
    int _count = 0;
    bool _addCount = false;
};

/// The cheat button of the currency whose model is given.
template <class Model>
class CurrencyCheat : public CurrencyCheatButton {
protected:
    CurrencyModel& currencyModel() const override { return *_model; }

private:
    Injected<Model> _model{this};
};

class HardCurrencyCheat : public CurrencyCheat<HardCurrencyModel> {};
class SoftCurrencyCheat : public CurrencyCheat<SoftCurrencyModel> {};
class XpCurrencyCheat : public CurrencyCheat<XpCurrencyModel> {};

}  // namespace GameCore
