#include "framework/balance/UpgradeModel.h"

#include "framework/configs/Tuning.h"

namespace Vormex {

void UpgradeModel::LevelUp() {
    if (!CanLevelUp()) return;
    SetLevel(level() + 1);
    onUpgrade.Dispatch();
}

TheSaveProperty<int>& UpgradeModel::LevelProperty() const {
    if (!_levelProperty) {
        // The highest maximum that the data may give, not this one's: a lower one is a change of balance, not damage.
        _levelProperty.emplace(_upgrade->id, SavePaths::crossLevelDefaultFile, 0, SaveRange{0, Tuning::MostTimes});
    }
    return *_levelProperty;
}

}  // namespace Vormex
