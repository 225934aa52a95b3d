#pragma once

#include "framework/configs/DataConfig.h"
#include "game/Game.h"

namespace GameCore {

class EnemyConfig;

/// How many enemies of one kind a wave brings.
struct EnemiesSpawnData {
    void Describe(Fields& fields);

    Ref<EnemyConfig> config;
    int amount = 0;
};

/// The enemies of one wave, and the pace at which they come.
struct WaveData {
    void Describe(Fields& fields);

    std::vector<EnemiesSpawnData> enemiesSpawnData;
    float delayBetweenSpawns = 0;
};

/// A battle's waves, in the order they are played.
class BattleConfig : public DataConfig {
public:
    void Describe(Fields& fields) override;

    std::vector<std::shared_ptr<WaveData>> wavesData;
};

}  // namespace GameCore
