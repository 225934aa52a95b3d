#pragma once

#include "engine/inject/Installer.h"
#include "game/Game.h"

namespace GameCore {

/// Binds the plain services that are fresh for every level.
class GameSceneInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace GameCore
