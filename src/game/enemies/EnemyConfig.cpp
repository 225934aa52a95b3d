#include "game/enemies/EnemyConfig.h"

#include "framework/configs/Tuning.h"
#include "game/enemies/Enemy.h"

namespace GameCore {

REGISTER_TYPE(EnemyConfig);

void EnemyConfig::Describe(Fields& fields) {
    fields.Required("id", id).NotEmpty();
    fields.Required("enemyTemplate", enemyTemplate);
    fields.Required("damage", damage).Within(0, Tuning::MostPoints);
    fields.Required("maxHealth", maxHealth).Within(1, Tuning::MostPoints);
    fields.Required("moveSpeed", moveSpeed).Within(0, Tuning::FastestWalk);
    fields.Optional("xpReward", xpReward).Within(0, Tuning::LargestPayment);
    fields.Optional("scReward", scReward).Within(0, Tuning::LargestPayment);
    fields.Optional("skipPrespawn", skipPrespawn);
}

void EnemyConfig::Check(const Checker& check) {
    // Enemies are pooled by id: a second config of one id would spawn from the first one's pool, as the first.
    CheckUniqueAmongAll(*this, &EnemyConfig::id, "enemies", "id");
    check.That(enemyTemplate->config()->id == id, "its enemyTemplate must name a config with the same id");
}

}  // namespace GameCore
