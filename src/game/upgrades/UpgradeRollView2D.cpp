/*
 * Registers the reel of an upgrade card and its cell.
 */
#include "game/upgrades/UpgradeRollView2D.h"

namespace GameCore {

REGISTER_TYPE(UpgradeRollPointView);
REGISTER_TYPE(UpgradeRollView2D);

}  // namespace GameCore
