#pragma once

#include <optional>

#include "framework/balance/Upgrade.h"
#include "framework/saves/TheSaveProperty.h"

namespace Vormex {

/// The saved level of one upgrade. Without an upgrade, using it throws.
class UpgradeModel : public Object {
public:
    explicit UpgradeModel(Ref<Upgrade> config) : _upgrade(config) {}

    Ref<Upgrade> upgrade() const { return _upgrade; }
    /// One saved above a maximum that the data has lowered since counts as the maximum, as it was paid for.
    int level() const { return std::min(LevelProperty().value(), maxLevel()); }
    int maxLevel() const { return _upgrade->maxLevel; }
    float value() const { return _upgrade->GetValue(level()); }

    bool CanLevelUp() const { return level() < maxLevel(); }
    void LevelUp();
    /// Checks no bound and raises nothing.
    void SetLevel(int newLevel) { LevelProperty().SetValue(newLevel); }

    TheSignal<> onUpgrade;

private:
    TheSaveProperty<int>& LevelProperty() const;

    Ref<Upgrade> _upgrade;
    mutable std::optional<TheSaveProperty<int>> _levelProperty;
};

}  // namespace Vormex
