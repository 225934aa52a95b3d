#include "game/level/GameSceneInstaller.h"

#include "framework/locks/PauseController.h"

namespace GameCore {

REGISTER_TYPE(GameSceneInstaller);

void GameSceneInstaller::InstallBindings(Container& container) {
    container.Bind<PauseController>();
}

}  // namespace GameCore
