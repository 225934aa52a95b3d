/*
 * Registers the components that hand out an upgrade's value or raise its level.
 */
#include "framework/balance/UpgradeProviders.h"

namespace Vormex {

REGISTER_TYPE(UpgradeLevelProvider);
REGISTER_TYPE(UpgradeValueProvider);
REGISTER_TYPE(UpgradeDebug);

}  // namespace Vormex
