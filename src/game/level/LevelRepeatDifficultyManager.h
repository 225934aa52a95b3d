#pragma once

#include "game/actions/SelectableUpgradeAction.h"

namespace GameCore {

class LevelManager;
class LevelStartManager;

/// Makes a level harder by one round of its actions for every time it was completed before.
class LevelRepeatDifficultyManager : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void IncreaseDifficulty();

protected:
    Listeners GetListeners() override;

private:
    ActionTemplates _difficultyActions;
    Injected<LevelManager> levelManager{this};
    Injected<LevelStartManager> levelStartManager{this};
    Injected<Container> diContainer{this};
};

}  // namespace GameCore
