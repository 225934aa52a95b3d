/*
 * Two buttons end the level on a click, and do nothing where no level manager is bound.
 */
#include "game/cheats/LevelCheats.h"

#include "game/level/LevelManager.h"

namespace GameCore {

REGISTER_TYPE(CompleteLevelCheat);
REGISTER_TYPE(FailLevelCheat);

void CompleteLevelCheat::OnClick() {
    if (levelManager) levelManager->CompleteLevel();
}

void FailLevelCheat::OnClick() {
    if (levelManager) levelManager->FailLevel();
}

}  // namespace GameCore
