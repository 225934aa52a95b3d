/*
 * Decides when a wave is won or lost, listening only between the wave manager's `started` and
 * `ended`. The base class turns the player's death into a failure if so configured. The derived
 * one waits for spawning to stop, then for the spawner's list to run empty.
 */
#include "game/battle/WaveWinCondition.h"

#include "game/battle/WaveManager.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/enemies/EnemySpawner.h"

namespace GameCore {

REGISTER_TYPE(KillAllEnemiesWinCondition);

void WaveWinCondition::Describe(Fields& fields) {
    fields.Required("waveManager", _waveManager);
    fields.Optional("failOnPlayerDeath", _failOnPlayerDeath);
}

Listeners WaveWinCondition::GetListeners() {
    return {_waveManager->started.On(this, &WaveWinCondition::OnStartListen),
            _waveManager->ended.On(this, &WaveWinCondition::OnEndListen)};
}

void WaveWinCondition::OnStartListen() {
    if (_failOnPlayerDeath) playerView->healthModule()->onDie.On(this, &WaveWinCondition::Fail);
    StartListen();
}

void WaveWinCondition::OnEndListen() {
    playerView->healthModule()->onDie.Off(this, &WaveWinCondition::Fail);
    EndListen();
}

void KillAllEnemiesWinCondition::Describe(Fields& fields) {
    WaveWinCondition::Describe(fields);
    fields.Required("enemySpawner", _enemySpawner);
}

void KillAllEnemiesWinCondition::StartListen() {
    _enemySpawner->spawnStopped.On(this, &KillAllEnemiesWinCondition::OnSpawnStopped);
}

void KillAllEnemiesWinCondition::EndListen() {
    _enemySpawner->spawnStopped.Off(this, &KillAllEnemiesWinCondition::OnSpawnStopped);
    _enemySpawner->killed.Off(this, &KillAllEnemiesWinCondition::OnEnemyKilled);
}

void KillAllEnemiesWinCondition::OnSpawnStopped() {
    // Kills count only from here on, because an empty list during spawning may just mean that more
    // enemies are due. After a successful TryEnd the wave has already gone through EndListen, so
    // subscribing then would carry the handler into the next wave.
    if (!TryEnd()) _enemySpawner->killed.On(this, &KillAllEnemiesWinCondition::OnEnemyKilled);
}

bool KillAllEnemiesWinCondition::TryEnd() {
    if (!_enemySpawner->spawnedEnemy().empty()) return false;
    Complete();
    return true;
}

}  // namespace GameCore
