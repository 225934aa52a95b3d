#pragma once

#include "framework/configs/DataConfig.h"
#include "game/Game.h"

namespace GameCore {

class Enemy;

/// One kind of enemy: its template, its stats and what it is worth.
class EnemyConfig : public DataConfig {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// Enemies are pooled by it.
    std::string id;
    Ref<Enemy> enemyTemplate;
    float damage = 0;
    float maxHealth = 0;
    float moveSpeed = 0;
    float xpReward = 0;
    int scReward = 0;
    /// Appears at once, without the warning on the floor.
    bool skipPrespawn = false;
};

}  // namespace GameCore
