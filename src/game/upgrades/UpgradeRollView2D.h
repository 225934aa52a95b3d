#pragma once

#include "game/upgrades/RollView2D.h"
#include "game/upgrades/SelectableUpgradeConfig.h"

namespace GameCore {

/// A cell that shows an upgrade.
class UpgradeRollPointView : public RollPointView<SelectableUpgradeConfig>, public IPoolItem<UpgradeRollPointView> {
protected:
    bool isIndependentUpdate() const override { return true; }
};

/// The reel of an upgrade card, which spins on real time.
class UpgradeRollView2D : public RollView2D<UpgradeRollPointView, SelectableUpgradeConfig> {
protected:
    bool isIndependentUpdate() const override { return true; }
};

}  // namespace GameCore
