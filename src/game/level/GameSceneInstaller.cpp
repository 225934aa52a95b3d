/*
 * Binds the pause controller, the storages for room rewards, weapons and enemies, and the
 * navigation grid controller into the container it is given, each under its own type.
 */
#include "game/level/GameSceneInstaller.h"

#include "framework/locks/PauseController.h"
#include "game/enemies/Enemy.h"
#include "game/navigation/AstarGridGraphsController.h"
#include "game/rewards/ScRoomCompletionReward.h"
#include "game/weapons/Weapon.h"

namespace GameCore {

REGISTER_TYPE(GameSceneInstaller);

void GameSceneInstaller::InstallBindings(Container& container) {
    container.Bind<PauseController>();
    container.Bind<ScRoomCompletionRewardStorage>();
    container.Bind<WeaponsStorage>();
    container.Bind<EnemiesStorage>();
    container.Bind<AstarGridGraphsController>();
}

}  // namespace GameCore
