#pragma once

#include "framework/configs/Tuning.h"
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

/// Adds an amount, within the stat's own bounds, to one stat of every weapon.
template <auto Stat, class Amount, class Modifier, double Least, double Most>
class WeaponAddAction : public WeaponsAction {
public:
    void Describe(Fields& fields) override { fields.Required("addAmount", _addAmount).Within(Least, Most); }

protected:
    void ApplyToItem(Ref<Weapon> weapon) override {
        (*weapon.*Stat)().AddModifier(this, Modifier(_addAmount, NumericAction::Add));
    }
    void RemoveFromItem(Ref<Weapon> weapon) override { (*weapon.*Stat)().RemoveModifier(this); }

private:
    Amount _addAmount = 0;
};

template <auto Stat, double Most>
using WeaponAddIntAction = WeaponAddAction<Stat, int, IntModifier, 0.0, Most>;
template <auto Stat, double Least, double Most>
using WeaponAddFloatAction = WeaponAddAction<Stat, float, FloatModifier, Least, Most>;

class WeaponDamageSelectableUpgradeAction : public WeaponModifierAction<&Weapon::damage> {};
class WeaponRangeSelectableUpgradeAction : public WeaponModifierAction<&Weapon::range> {};
class WeaponRechargeTimeSelectableUpgradeAction : public WeaponModifierAction<&Weapon::rechargeTimeModifier> {};
// A magazine, the targets of a shot and the crit's factor only grow: below 1 a weapon could never fire, and a negative
// factor would heal. A chance may drop, since below 0 it never comes up.
class WeaponBulletsSelectableUpgradeAction
    : public WeaponAddIntAction<&Weapon::bulletsAmount, double{Weapon::LargestMagazine}> {};
class WeaponMaxTargetsSelectableUpgradeAction : public WeaponAddIntAction<&Weapon::maxTargets, Tuning::MostTimes> {};
class WeaponCritDamageSelectableUpgradeAction
    : public WeaponAddFloatAction<&Weapon::critDamage, 0.0, Tuning::LargestFactor> {};
class WeaponCritRateSelectableUpgradeAction : public WeaponAddFloatAction<&Weapon::critRate, -1.0, 1.0> {};
class WeaponDoubleShotChanceSelectableUpgradeAction
    : public WeaponAddFloatAction<&Weapon::doubleShotChance, -1.0, 1.0> {};

}  // namespace GameCore
