/*
 * Picks the level's config on creation, then waits for the player's death or the end of all rooms
 * and runs the matching ending after its delay. Both endings stop play, tell the config the
 * outcome, show a pop-up and send the signals; once that pop-up starts to hide, the scene is
 * loaded again. _isCompleted lets only the first ending through, while _allRoomsCompleted turns
 * away deaths and FailLevel calls that come after the last room.
 */
#include "game/level/LevelManager.h"

#include "engine/tween/Tween.h"
#include "framework/analytics/Analytics.h"
#include "framework/loading/SceneChanger.h"
#include "framework/locks/PauseController.h"
#include "framework/scenery/SceneNames.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/sound/SoundItem.h"
#include "game/banners/EndLevelPopUp.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/rooms/RoomsManager.h"

namespace GameCore {

REGISTER_TYPE(LevelManager);

void LevelManager::Describe(Fields& fields) {
    fields.Required("delayCompleteLevel", _delayCompleteLevel).AtLeast(0);
    fields.Required("delayFailLevel", _delayFailLevel).AtLeast(0);
}

void LevelManager::Check(const Checker& check) {
    LevelsSettings::Require(check);
}

Listeners LevelManager::GetListeners() {
    return {playerView->healthModule()->onDie.On(this, &LevelManager::OnPlayerDied),
            roomsManager->onAllRoomsCompleted.On(this, &LevelManager::OnAllRoomsCompleted)};
}

void LevelManager::LoadLevel() {
    // A failure leaves the last completed id as it was, so the choice after a lost level starts
    // from the same id as before.
    _levelConfig = LevelsSettings::data()->GetLevelProposedToPlay(lastCompletedLevelId());
    onLoadedLevel.Dispatch();
}

void LevelManager::OnPlayerDied() {
    // Once every room is done the level is won, and a death during the wait for its ending changes nothing.
    if (!_allRoomsCompleted) Tween::DelayedCall(this, _delayFailLevel, [this] { EndAsFailed(); });
}

void LevelManager::OnAllRoomsCompleted() {
    _allRoomsCompleted = true;
    Tween::DelayedCall(this, _delayCompleteLevel, [this] { CompleteLevel(); });
}

void LevelManager::CompleteLevel() {
    // A death shortly before the last room leaves both delayed calls pending. The first to fire
    // sets this flag in StopPlay, and the other then returns at its own check.
    if (_isCompleted) return;
    StopPlay();
    _levelConfig->Complete();
    ShowEnd(_completePopUp.Get(), onLevelCompleted);

    // Read before the number moves on: finishing level 4 saves 5, but the checkpoint must still
    // say Level4_Complete. At MostLevelIndex the saved number stays put, which keeps it inside the
    // range its property declares.
    const int playedAs = levelIndex();
    _levelIndex.SetValue(std::min(playedAs + 1, MostLevelIndex));
    LastCompletedLevelId().SetValue(_levelConfig->id);
    analytics->SendLevelCompleted();
    analytics->SendCheckpoint(fmt::format("Level{0}_Complete", playedAs));
}

void LevelManager::FailLevel() {
    if (!_allRoomsCompleted) EndAsFailed();
}

void LevelManager::EndAsFailed() {
    if (_isCompleted) return;
    StopPlay();
    _levelConfig->Fail();
    ShowEnd(_failPopUp.Get(), onLevelFailed);

    analytics->SendLevelFailed("Failed");
    // The level number does not move on a failure, so it can be read straight from the save here.
    analytics->SendCheckpoint(fmt::format("Level{0}_Fail", levelIndex()));
}

void LevelManager::StopPlay() {
    constexpr float MusicFadeSeconds = 0.15f;
    _isCompleted = true;
    pauseController->Pause(this);
    backgroundMusic->soundItem()->FadeOut(MusicFadeSeconds, /*isIndependentUpdate=*/true);
}

void LevelManager::ShowEnd(Ref<EndLevelPopUp> popUp, TheSignal<>& outcome) {
    // StopPlay has paused the game by now, so the pop-up is set to independent tween updates
    // before it is shown.
    popUp->isIndependentTweensUpdate = true;
    popUp->Initialize(_levelConfig);
    popUp->Show();
    popUp->hideStarted.Once(this, &LevelManager::ReloadScene);

    outcome.Dispatch();
    onLevelEnded.Dispatch();
    _levelOnceCompleted.SetValue(true);
}

TheSaveProperty<std::string>& LevelManager::LastCompletedLevelId() {
    if (!_lastCompletedLevelId) {
        _lastCompletedLevelId.emplace("LastCompletedLevelId", SavePaths::crossLevelDefaultFile, "",
                                      SaveRange{.texts = &LevelsSettings::data()->SavedLevelIds()});
    }
    return *_lastCompletedLevelId;
}

void LevelManager::ReloadScene() {
    pauseController->Resume(this);
    pauseController->ForceResume(/*smooth=*/false);
    SceneChanger::instance().ChangeWithScreen(GCStr::GameScene);
}

}  // namespace GameCore
