/*
 * Adds extra enemies to a boss room, up to a limit, and kills them when spawning stops. The room
 * spawner picks the config and the point, while SimpleEnemiesSpawner places the enemy.
 */
#include "game/boss/AdditionalEnemiesSpawner.h"

#include "framework/configs/Tuning.h"
#include "game/character/HealthModule.h"

namespace GameCore {

REGISTER_TYPE(SimpleEnemiesSpawner);
REGISTER_TYPE(AdditionalEnemiesSpawner);

Ref<Enemy> SimpleEnemiesSpawner::Spawn(Ref<EnemyConfig> enemyConfig, Ref<SceneObject> point) {
    const Ref<Enemy> enemy = Take(*enemyConfig);
    // The enemy is moved into place before Appear, so that it does not show up at its former
    // position.
    enemy->GetObject()->SetPosition(point->Position());
    enemy->GetObject()->SetRotation(point->Rotation());
    Appear(enemy);
    return enemy;
}

void AdditionalEnemiesSpawner::Describe(Fields& fields) {
    BossRoomSpawner::Describe(fields);
    fields.Required("spawner", _spawner);
    fields.Required("defaultEnemy", _defaultEnemy);
    fields.Required("spawnPoints", _spawnPoints).NotEmpty();
    fields.Required("maxAliveEnemies", _maxAliveEnemies).Within(0, Tuning::MostTimes);
}

void AdditionalEnemiesSpawner::Spawn() {
    // With a limit of 3, a third enemy still comes but a fourth is skipped, not queued.
    if (std::ssize(_spawner->spawnedEnemy()) >= _maxAliveEnemies || _blocker.isBlocked()) return;
    _spawner->Spawn(enemyToSpawn(), FarthestFromPlayer(_spawnPoints));
}

void AdditionalEnemiesSpawner::KillAllEnemies() {
    // The loop walks a copy, since a death may change the spawner's own list.
    for (const Ref<Enemy>& enemy : std::vector(_spawner->spawnedEnemy())) {
        if (!enemy->isDead()) enemy->healthModule()->Die();
    }
}

void AdditionalEnemiesSpawner::StopSpawning() {
    BossRoomSpawner::StopSpawning();
    KillAllEnemies();
}

}  // namespace GameCore
