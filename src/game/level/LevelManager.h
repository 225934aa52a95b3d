#pragma once

#include "framework/popups/PopupStorage.h"
#include "framework/saves/SavePaths.h"
#include "framework/saves/TheSaveProperty.h"
#include "game/banners/EndLevelPopUp.h"
#include "game/level/LevelConfig.h"

namespace Vormex {
class BackgroundMusic;
class IAnalytics;
class PauseController;
}  // namespace Vormex

namespace GameCore {

class PlayerView;
class RoomsManager;

/// Chooses the scene's one level, ends it as completed or failed, and keeps the progress across levels.
class LevelManager : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    Ref<LevelConfig> levelConfig() const { return _levelConfig; }
    /// True once the level has ended, either way.
    bool isCompleted() const { return _isCompleted; }
    /// Whether any level has ever ended, either way.
    bool levelOnceCompleted() { return _levelOnceCompleted.value(); }
    /// The number the player sees: one more than the levels completed, however often the list has wrapped.
    int levelIndex() { return _levelIndex.value(); }
    /// A level takes minutes, so no player gets near this; a save file that holds more is damaged.
    static constexpr int MostLevelIndex = 1'000'000;
    std::string lastCompletedLevelId() { return LastCompletedLevelId().value(); }

    void LoadLevel();
    void CompleteLevel();
    /// Does nothing once every room is done: the level is won then, however long its ending takes.
    void FailLevel();

    TheSignal<> onLoadedLevel;
    TheSignal<> onLevelEnded;
    TheSignal<> onLevelCompleted;
    TheSignal<> onLevelFailed;

protected:
    void OnCreate() override { LoadLevel(); }
    Listeners GetListeners() override;

private:
    void OnPlayerDied();
    void OnAllRoomsCompleted();
    void EndAsFailed();
    void StopPlay();
    void ShowEnd(Ref<EndLevelPopUp> popUp, TheSignal<>& outcome);
    void ReloadScene();
    TheSaveProperty<std::string>& LastCompletedLevelId();

    float _delayCompleteLevel = 0;
    float _delayFailLevel = 0;
    PopupOf<CompleteLevelPopUp> _completePopUp{this};
    PopupOf<FailLevelPopUp> _failPopUp{this};
    Injected<PauseController> pauseController{this};
    Injected<BackgroundMusic> backgroundMusic{this};
    Injected<PlayerView> playerView{this};
    Injected<IAnalytics> analytics{this};
    Injected<RoomsManager> roomsManager{this};
    Ref<LevelConfig> _levelConfig;
    bool _isCompleted = false;
    bool _allRoomsCompleted = false;
    TheSaveProperty<bool> _levelOnceCompleted{"LevelOnceCompleted", SavePaths::crossLevelDefaultFile, false};
    TheSaveProperty<int> _levelIndex{"LevelIndex", SavePaths::crossLevelDefaultFile, 1, {1, MostLevelIndex}};
    /// Made at its first use, once the levels are known, for it may only name one of them.
    std::optional<TheSaveProperty<std::string>> _lastCompletedLevelId;
};

}  // namespace GameCore
