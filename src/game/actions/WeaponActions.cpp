/*
 * Registers the concrete weapon upgrades, whose behaviour comes entirely from the header's
 * templates, where each class picks the weapon stat that it changes.
 */
#include "game/actions/WeaponActions.h"

namespace GameCore {

REGISTER_TYPE(WeaponDamageSelectableUpgradeAction);
REGISTER_TYPE(WeaponRangeSelectableUpgradeAction);
REGISTER_TYPE(WeaponRechargeTimeSelectableUpgradeAction);
REGISTER_TYPE(WeaponBulletsSelectableUpgradeAction);
REGISTER_TYPE(WeaponMaxTargetsSelectableUpgradeAction);
REGISTER_TYPE(WeaponCritDamageSelectableUpgradeAction);
REGISTER_TYPE(WeaponCritRateSelectableUpgradeAction);
REGISTER_TYPE(WeaponDoubleShotChanceSelectableUpgradeAction);

}  // namespace GameCore
