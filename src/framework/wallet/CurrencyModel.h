#pragma once

#include <optional>
#include <string>

#include "framework/Framework.h"
#include "framework/saves/TheSaveProperty.h"

namespace Vormex {

enum class CurrencyType { Soft, Hard, Ticket, Energy, Xp };

/// One currency of the wallet: a balance from 0 to MostAmount, saved on every change.
class CurrencyModel : public Service {
public:
    /// The most that a wallet holds, where a float still counts every single coin; far more than play ever pays.
    static constexpr float MostAmount = 1 << 24;

    virtual std::string saveId() const = 0;
    virtual std::string savePath() const;
    virtual CurrencyType currencyType() const = 0;

    float amount() const;
    /// Rounded up.
    int intAmount() const { return CeilToInt(amount()); }
    /// Kept within 0 and MostAmount.
    void SetAmount(float value);

    /// Ignores amounts of 0 or less.
    void Earn(float earnAmount, bool callEvent = true);
    /// Never refuses: using more than there is leaves 0.
    void Use(float useAmount);
    bool TryUse(float useAmount);

    /// Carries the new balance after every write, before `earned` or `used`.
    TheSignal<float>& onChange();

    TheSignal<float> earned;
    TheSignal<float> used;

private:
    TheSaveProperty<float>& amountProperty() const;

    mutable std::optional<TheSaveProperty<float>> _amountProperty;
};

/// Coins, spent inside a level.
class SoftCurrencyModel : public CurrencyModel {
public:
    std::string saveId() const override { return "SoftCurrencyAmount"; }
    CurrencyType currencyType() const override { return CurrencyType::Soft; }
};

/// Gems, spent between levels.
class HardCurrencyModel : public CurrencyModel {
public:
    std::string saveId() const override { return "HardCurrencyAmount"; }
    CurrencyType currencyType() const override { return CurrencyType::Hard; }
};

/// Tickets.
class TicketCurrencyModel : public CurrencyModel {
public:
    std::string saveId() const override { return "TicketCurrencyAmount"; }
    CurrencyType currencyType() const override { return CurrencyType::Ticket; }
};

/// The experience gathered in the current level.
class XpCurrencyModel : public CurrencyModel {
public:
    std::string saveId() const override { return "XpCurrencyAmount"; }
    CurrencyType currencyType() const override { return CurrencyType::Xp; }
};

}  // namespace Vormex
