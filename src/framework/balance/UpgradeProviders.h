#pragma once

#include "framework/balance/UpgradesController.h"
#include "framework/configs/ValueProvider.h"

namespace Vormex {

/// Gives a component an upgrade as its field, and that upgrade's model.
template <class Base>
class UpgradeUser : public Base {
public:
    void Describe(Fields& fields) override { fields.Required("upgrade", _upgrade); }

protected:
    UpgradeModel& model() const {
        if (!_model) _model = UpgradesController::instance()->GetModel(_upgrade);
        return *_model;
    }

private:
    Ref<Upgrade> _upgrade;
    mutable Ref<UpgradeModel> _model;
};

/// Hands out an upgrade's value at its current level.
class UpgradeLevelProvider : public UpgradeUser<FloatValueProvider> {
public:
    float value() const override { return model().value(); }
};

/// Hands out an upgrade's value at its current level, rounded up.
class UpgradeValueProvider : public UpgradeUser<IntValueProvider> {
public:
    int value() const override { return CeilToInt(model().value()); }
};

/// Lets a tester raise an upgrade's level.
class UpgradeDebug : public UpgradeUser<Component> {
public:
    void LevelUp() { model().LevelUp(); }
    /// A place for a breakpoint.
    void PrintData() const {}
};

}  // namespace Vormex
