#pragma once

#include "game/Game.h"

namespace GameCore {

class LevelStartManager;
class TalentsManager;

/// When the level starts, applies the actions of each owned talent once for every level it has.
class GameTalentsApplier : public InjectableMono {
protected:
    Listeners GetListeners() override;

private:
    void ApplyTalents();

    Injected<TalentsManager> talentsManager{this};
    Injected<Container> diContainer{this};
    Injected<LevelStartManager> levelStartManager{this};
};

}  // namespace GameCore
