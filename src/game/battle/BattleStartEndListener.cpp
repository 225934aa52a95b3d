/*
 * Joins both outcomes of a battle to one handler, so derived classes react alike to victory and
 * defeat.
 */
#include "game/battle/BattleStartEndListener.h"

namespace GameCore {

Listeners BattleStartEndListener::GetListeners() {
    return {battleManager->started.On(this, &BattleStartEndListener::OnBattleStarted),
            battleManager->failed.On(this, &BattleStartEndListener::OnBattleEnded),
            battleManager->completed.On(this, &BattleStartEndListener::OnBattleEnded)};
}

}  // namespace GameCore
