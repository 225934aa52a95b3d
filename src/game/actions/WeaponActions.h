#pragma once

#include "framework/stats/ModifiedValue.h"
#include "game/actions/SelectableUpgradeAction.h"
#include "game/weapons/Weapon.h"

namespace GameCore {

/// An action on every weapon that the character carries or will carry.
class WeaponsAction : public ItemsStorageSelectableUpgradeAction<Weapon> {
protected:
    ItemsStorage<Weapon>& itemsStorage() const override { return *weaponsStorage; }

private:
    Injected<WeaponsStorage> weaponsStorage{this};
};

/// Puts the modifier from its data on one stat of every weapon.
template <auto Stat>
class WeaponModifierAction : public WeaponsAction {
public:
    void Describe(Fields& fields) override { fields.Required("modifier", _modifier); }

protected:
    void ApplyToItem(Ref<Weapon> weapon) override { (*weapon.*Stat)().AddModifier(this, _modifier); }
    void RemoveFromItem(Ref<Weapon> weapon) override { (*weapon.*Stat)().RemoveModifier(this); }

private:
    FloatModifier _modifier;
};

/// Adds an amount to one stat of every weapon.
template <auto Stat, class Amount, class Modifier>
class WeaponAddAction : public WeaponsAction {
public:
    void Describe(Fields& fields) override { fields.Required("addAmount", _addAmount); }

protected:
    void ApplyToItem(Ref<Weapon> weapon) override {
        (*weapon.*Stat)().AddModifier(this, Modifier(_addAmount, NumericAction::Add));
    }
    void RemoveFromItem(Ref<Weapon> weapon) override { (*weapon.*Stat)().RemoveModifier(this); }

private:
    Amount _addAmount = 0;
};

template <auto Stat>
using WeaponAddIntAction = WeaponAddAction<Stat, int, IntModifier>;
template <auto Stat>
using WeaponAddFloatAction = WeaponAddAction<Stat, float, FloatModifier>;

class WeaponDamageSelectableUpgradeAction : public WeaponModifierAction<&Weapon::damage> {};
class WeaponRangeSelectableUpgradeAction : public WeaponModifierAction<&Weapon::range> {};
class WeaponRechargeTimeSelectableUpgradeAction : public WeaponModifierAction<&Weapon::rechargeTimeModifier> {};
class WeaponBulletsSelectableUpgradeAction : public WeaponAddIntAction<&Weapon::bulletsAmount> {};
class WeaponMaxTargetsSelectableUpgradeAction : public WeaponAddIntAction<&Weapon::maxTargets> {};
class WeaponCritDamageSelectableUpgradeAction : public WeaponAddFloatAction<&Weapon::critDamage> {};
class WeaponCritRateSelectableUpgradeAction : public WeaponAddFloatAction<&Weapon::critRate> {};
class WeaponDoubleShotChanceSelectableUpgradeAction : public WeaponAddFloatAction<&Weapon::doubleShotChance> {};

}  // namespace GameCore
