/*
 * Describes a battle's data from the config down to its waves and their enemy groups, with bounds
 * on the numbers.
 */
#include "game/battle/BattleConfig.h"

#include "framework/configs/Tuning.h"
#include "game/enemies/EnemyConfig.h"

namespace GameCore {

REGISTER_TYPE(BattleConfig);

void EnemiesSpawnData::Describe(Fields& fields) {
    constexpr int LargestAmount = 10000;
    fields.Required("config", config);
    // An amount of 0 is within bounds, so a group may bring no enemies.
    fields.Required("amount", amount).Within(0, LargestAmount);
}

void WaveData::Describe(Fields& fields) {
    fields.Required("enemiesSpawnData", enemiesSpawnData);
    fields.Required("delayBetweenSpawns", delayBetweenSpawns).Within(0, Tuning::LongestWait);
}

void BattleConfig::Describe(Fields& fields) {
    // A battle needs at least one wave.
    fields.Required("wavesData", wavesData).NotEmpty();
}

}  // namespace GameCore
