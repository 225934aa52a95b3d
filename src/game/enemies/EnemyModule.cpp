/*
 * Requires each module to have an enemy among its parents.
 */
#include "game/enemies/EnemyModule.h"

#include "game/Wiring.h"

namespace GameCore {

REGISTER_TYPE(EnemyInteractModule);

void EnemyModule::Check(const Checker& check) {
    CheckFound(check, _enemy);
}

}  // namespace GameCore
