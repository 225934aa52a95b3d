#pragma once

#include "game/Game.h"

namespace GameCore {

class Enemy;

/// A place where enemies appear, which counts how many it has had.
class EnemySpawnPoint : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> startPoint() const { return _startPoint; }
    int usageAmount() const { return _usageAmount; }
    void AddEnemy(Ref<Enemy> enemy);

private:
    Ref<SceneObject> _startPoint;
    int _usageAmount = 0;
};

/// The spawn points of a battle room.
class BattleLocation : public Component {
public:
    void Check(const Checker& check) override;

    const std::vector<Ref<EnemySpawnPoint>>& allSpawnPoints();
    std::vector<Ref<EnemySpawnPoint>> availableSpawnPoints();
    /// One of the least used active points, so that enemies spread over the room.
    Ref<EnemySpawnPoint> GetPoint();

private:
    std::vector<Ref<EnemySpawnPoint>> _allSpawnPoints;
};

}  // namespace GameCore
