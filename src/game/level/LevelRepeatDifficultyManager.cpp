#include "game/level/LevelRepeatDifficultyManager.h"

#include "game/level/LevelManager.h"
#include "game/level/LevelStartManager.h"

namespace GameCore {

REGISTER_TYPE(LevelRepeatDifficultyManager);

void LevelRepeatDifficultyManager::Describe(Fields& fields) {
    fields.Required("difficultyActions", _difficultyActions);
}

Listeners LevelRepeatDifficultyManager::GetListeners() {
    return {levelStartManager->onLevelStarted.Once(this, &LevelRepeatDifficultyManager::IncreaseDifficulty)};
}

void LevelRepeatDifficultyManager::IncreaseDifficulty() {
    // The count is read afresh for every round, as the save file has it.
    for (int round = 0; round < levelManager->levelConfig()->completedTimes(); ++round) {
        ApplyActions(*diContainer, _difficultyActions);
    }
}

}  // namespace GameCore
