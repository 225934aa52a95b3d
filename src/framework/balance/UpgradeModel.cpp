#include "framework/balance/UpgradeModel.h"

namespace Vormex {

void UpgradeModel::LevelUp() {
    if (!CanLevelUp()) return;
    SetLevel(level() + 1);
    onUpgrade.Dispatch();
}

TheSaveProperty<int>& UpgradeModel::LevelProperty() const {
    if (!_levelProperty) {
        _levelProperty.emplace(_upgrade->id, SavePaths::crossLevelDefaultFile, 0,
                               SaveRange{0, static_cast<double>(maxLevel())});
    }
    return *_levelProperty;
}

}  // namespace Vormex
