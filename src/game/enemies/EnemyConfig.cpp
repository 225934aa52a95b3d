#include "game/enemies/EnemyConfig.h"

#include "game/enemies/Enemy.h"

namespace GameCore {

REGISTER_TYPE(EnemyConfig);

void EnemyConfig::Describe(Fields& fields) {
    fields.Required("id", id).NotEmpty();
    fields.Required("enemyTemplate", enemyTemplate);
    fields.Required("damage", damage).AtLeast(0);
    fields.Required("maxHealth", maxHealth).AtLeast(1);
    fields.Required("moveSpeed", moveSpeed).AtLeast(0);
    fields.Optional("xpReward", xpReward).AtLeast(0);
    fields.Optional("scReward", scReward).AtLeast(0);
    fields.Optional("skipPrespawn", skipPrespawn);
}

void EnemyConfig::Check(const Checker& check) {
    check.That(enemyTemplate->config()->id == id, "its enemyTemplate must name a config with the same id");
}

}  // namespace GameCore
