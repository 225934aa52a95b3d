/*
 * Turns the first accepted joystick move into the start of the level: onLevelStarted goes out
 * first, then analytics gets the level number. A move made while the loader is shown is dropped
 * but keeps the subscription, so a later one can still start play.
 */
#include "game/level/LevelStartManager.h"

#include "framework/analytics/Analytics.h"
#include "framework/loading/SceneChanger.h"
#include "game/character/InputHandler.h"
#include "game/level/LevelManager.h"

namespace GameCore {

REGISTER_TYPE(LevelStartManager);

void LevelStartManager::OnInjectComplete() {
    movementHandler->OnMove.Add(this, &LevelStartManager::OnMove);
}

void LevelStartManager::OnMove() {
    if (SceneChanger::instance().loaderShown()) return;
    movementHandler->OnMove.Remove(this, &LevelStartManager::OnMove);
    StartLevel();
}

void LevelStartManager::StartLevel() {
    if (_levelStarted) return;
    _levelStarted = true;
    onLevelStarted.Dispatch();
    analytics->SendLevelStarted(levelManager->levelIndex());
    analytics->SendCheckpoint(fmt::format("Level{0}_Start", levelManager->levelIndex()));
}

}  // namespace GameCore
