#pragma once

#include "game/enemies/PooledEnemySpawner.h"

namespace GameCore {

class BattleManager;
struct WaveData;

/// Turns a wave's data into enemies, one at a time, on the battle location's spawn points.
class EnemySpawner : public PooledEnemySpawner {
public:
    /// The share of extra enemies in every wave: 0.2 is a fifth more.
    ModifiedValue<float>& additionalEnemiesPercentage() { return _additionalEnemiesPercentage; }

    /// The wave's first enemy is spawned inside the call.
    void StartSpawning(const WaveData& waveData);
    void EndSpawning();
    Ref<Enemy> Spawn(Ref<EnemyConfig> enemyConfig);

    TheSignal<Ref<Enemy>> spawned;
    TheSignal<Ref<Enemy>> killed;
    TheSignal<> spawnStarted;
    TheSignal<> spawnStopped;

protected:
    void OnKilled(Ref<Enemy> enemy) override { killed.Dispatch(enemy); }

private:
    /// How far one entry of the wave has got.
    struct EnemiesSpawnedData {
        bool IsComplete() const { return spawnedAmount >= targetAmount; }

        Ref<EnemyConfig> config;
        int targetAmount = 0;
        int spawnedAmount = 0;
    };

    std::vector<EnemiesSpawnedData> PlanWave(const WaveData& waveData) const;
    Routine SpawnWave(std::vector<EnemiesSpawnedData> entries, float delayBetweenSpawns);

    Injected<BattleManager> battleManager{this};
    ModifiedValue<float> _additionalEnemiesPercentage;
    RoutineHandle _spawnRoutine;
};

}  // namespace GameCore
