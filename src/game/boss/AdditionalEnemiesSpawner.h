#pragma once

#include "game/boss/BossRoomSpawner.h"
#include "game/enemies/PooledEnemySpawner.h"

namespace GameCore {

/// Spawns enemies that no wave counts.
class SimpleEnemiesSpawner : public PooledEnemySpawner {
public:
    Ref<Enemy> Spawn(Ref<EnemyConfig> enemyConfig, Ref<SceneObject> point);
};

/// Keeps sending extra enemies from the far side of the room, and kills them when the fight is over.
class AdditionalEnemiesSpawner : public BossRoomSpawner {
public:
    void Describe(Fields& fields) override;

    Ref<EnemyConfig> enemyToSpawn() const { return _currentConfig ? _currentConfig : _defaultEnemy; }
    void SetEnemyConfig(Ref<EnemyConfig> config) { _currentConfig = config; }
    void BlockSpawning(Identity sender) { _blocker.Add(sender); }
    void UnblockSpawning(Identity sender) { _blocker.Remove(sender); }

    void Spawn() override;
    void KillAllEnemies();

protected:
    void StopSpawning() override;

private:
    Ref<SimpleEnemiesSpawner> _spawner;
    Ref<EnemyConfig> _defaultEnemy;
    std::vector<Ref<SceneObject>> _spawnPoints;
    int _maxAliveEnemies = 0;
    Ref<EnemyConfig> _currentConfig;
    Blocker _blocker;
};

}  // namespace GameCore
