/*
 * Spawns a wave of enemies one at a time, in random order. StartSpawning turns the wave data into
 * target amounts, and the routine spawns from the unfinished entries until none is left, then ends
 * the spawning itself. EndSpawning can also be called earlier to cut the wave short.
 */
#include "game/enemies/EnemySpawner.h"

#include "game/battle/BattleLocation.h"
#include "game/battle/BattleManager.h"

namespace GameCore {

REGISTER_TYPE(EnemySpawner);

void EnemySpawner::StartSpawning(const WaveData& waveData) {
    spawnStarted.Dispatch();
    const RoutineHandle routine = StartRoutine(SpawnWave(PlanWave(waveData), waveData.delayBetweenSpawns));
    // An empty wave is over already, and the routine to remember is that of the wave after it.
    if (routine.IsRunning()) _spawnRoutine = routine;
}

void EnemySpawner::EndSpawning() {
    _spawnRoutine.Stop();
    spawnStopped.Dispatch();
}

Ref<Enemy> EnemySpawner::Spawn(Ref<EnemyConfig> enemyConfig) {
    const Ref<Enemy> enemy = Take(*enemyConfig);
    spawned.Dispatch(enemy);
    battleManager->battleLocation()->GetPoint()->AddEnemy(enemy);
    Appear(enemy);
    return enemy;
}

std::vector<EnemySpawner::EnemiesSpawnedData> EnemySpawner::PlanWave(const WaveData& waveData) const {
    std::vector<EnemiesSpawnedData> entries;
    int total = 0;
    for (const EnemiesSpawnData& entry : waveData.enemiesSpawnData) {
        entries.push_back({entry.config, entry.amount});
        total += entry.amount;
    }
    // The value is a fraction, and the result is rounded up: 0.25 of 10 enemies adds 3. An empty
    // wave has a total of 0 and so no extras, which keeps the random pick below from an empty
    // list.
    const int extra = CeilToInt(_additionalEnemiesPercentage.Value() * static_cast<float>(total));
    for (int i = 0; i < extra; ++i) ++entries[Random::Range(0, static_cast<int>(entries.size()))].targetAmount;
    return entries;
}

Routine EnemySpawner::SpawnWave(std::vector<EnemiesSpawnedData> entries, float delayBetweenSpawns) {
    while (true) {
        // Done before the pick, so an entry whose amount is zero never spawns.
        std::erase_if(entries, std::mem_fn(&EnemiesSpawnedData::IsComplete));
        if (entries.empty()) break;

        // Each unfinished entry is equally likely, however many enemies it still has to spawn.
        EnemiesSpawnedData& entry = entries[Random::Range(0, static_cast<int>(entries.size()))];
        Spawn(entry.config);
        ++entry.spawnedAmount;
        co_await WaitSeconds(delayBetweenSpawns);
    }
    EndSpawning();
}

}  // namespace GameCore
