/*
 * Walks the talents on the level start signal, through a listener that one signal uses up; a
 * talent at level 2 has its action list run twice, one at level 0 not at all.
 */
#include "game/talents/GameTalentsApplier.h"

#include "game/level/LevelStartManager.h"
#include "game/talents/TalentsManager.h"

namespace GameCore {

REGISTER_TYPE(GameTalentsApplier);

Listeners GameTalentsApplier::GetListeners() {
    return {levelStartManager->onLevelStarted.Once(this, &GameTalentsApplier::ApplyTalents)};
}

void GameTalentsApplier::ApplyTalents() {
    for (const Ref<TalentModel>& model : talentsManager->models()) {
        for (int level = 0; level < model->count(); ++level) ApplyActions(*diContainer, model->config->actions);
    }
}

}  // namespace GameCore
