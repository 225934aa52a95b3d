/*
 * Runs a single wave from start to outcome and ties the enemy spawner to it. The win condition's
 * signals lead to End, which announces the end and then the result.
 */
#include "game/battle/WaveManager.h"

#include "game/battle/WaveWinCondition.h"
#include "game/enemies/EnemySpawner.h"

namespace GameCore {

REGISTER_TYPE(WaveManager);
REGISTER_TYPE(WaveSpawnStarter);

void WaveManager::Describe(Fields& fields) {
    fields.Required("waveWinCondition", _waveWinCondition);
}

void WaveManager::StartWave(std::shared_ptr<WaveData> data, int index) {
    // A call during a running wave is dropped, and that wave keeps its data and index.
    if (isPlaying()) return;
    _waveData = std::move(data);
    _waveIndex = index;
    _waveStatus = WaveStatus::Playing;
    started.Dispatch();
    OnStartWave();
}

Listeners WaveManager::GetListeners() {
    return {_waveWinCondition->failed.On(this, &WaveManager::Fail),
            _waveWinCondition->completed.On(this, &WaveManager::Complete)};
}

void WaveManager::End(WaveStatus status, TheSignal<>& outcome) {
    ended.Dispatch();
    // The status must change before the outcome goes out: BattleManager answers `completed` by
    // starting the next wave, which StartWave would refuse while this one still counted as
    // playing.
    _waveStatus = status;
    outcome.Dispatch();
}

void WaveSpawnStarter::Describe(Fields& fields) {
    fields.Required("waveManager", _waveManager);
    fields.Required("enemySpawner", _enemySpawner);
}

Listeners WaveSpawnStarter::GetListeners() {
    // An empty wave stops spawning inside the call, so the win condition must be listening by then.
    constexpr int AfterEveryoneElse = -1;
    const auto startSpawning = [this] { _enemySpawner->StartSpawning(*_waveManager->waveData()); };
    return {_waveManager->started.On(this, startSpawning)->Priority(AfterEveryoneElse),
            _waveManager->failed.On(this, [this] { _enemySpawner->EndSpawning(); })};
}

}  // namespace GameCore
