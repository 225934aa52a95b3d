/*
 * Changes enemies' stats and the make-up of a battle. The per-enemy actions only say what to do to
 * one enemy; their base template runs ApplyToItem over the storage and then on enemies added
 * later, and RemoveFromItem over the storage on removal. Modifiers are keyed by the action
 * instance, so removal takes off just its own. The enemy amount is a modifier on the spawner,
 * while extra waves are written into the battle's data and stay after RemoveAction.
 */
#include "game/actions/EnemyActions.h"

#include "framework/configs/Tuning.h"
#include "framework/helpers/ArrayExtensions.h"
#include "game/battle/BattleManager.h"
#include "game/character/HealthModule.h"
#include "game/enemies/AIMovementModule.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAttackModule.h"
#include "game/enemies/EnemySpawner.h"

namespace GameCore {

REGISTER_TYPE(EnemiesDamageSelectableUpgradeAction);
REGISTER_TYPE(EnemiesMaxHealthSelectableUpgradeAction);
REGISTER_TYPE(EnemiesSpeedSelectableUpgradeAction);
REGISTER_TYPE(EnemiesScRewardSelectableUpgradeAction);
REGISTER_TYPE(EnemiesAmountSelectableUpgradeAction);
REGISTER_TYPE(EnemiesWavesAmountSelectableUpgradeAction);

ItemsStorage<Enemy>& EnemiesAction::itemsStorage() const {
    return *enemiesStorage;
}

void EnemiesDamageSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Required("modifier", _modifier);
}

void EnemiesDamageSelectableUpgradeAction::ApplyToItem(Ref<Enemy> enemy) {
    enemy->attackModule()->damage().AddModifier(this, _modifier);
}

void EnemiesDamageSelectableUpgradeAction::RemoveFromItem(Ref<Enemy> enemy) {
    enemy->attackModule()->damage().RemoveModifier(this);
}

void EnemiesMaxHealthSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Required("modifier", _modifier);
    fields.Optional("updateCurrentAmount", _updateCurrentAmount);
}

void EnemiesMaxHealthSelectableUpgradeAction::ApplyToItem(Ref<Enemy> enemy) {
    enemy->healthModule()->maxHealthModifier().AddModifier(this, _modifier);
    // Must follow the modifier, as Refill reads the new maximum.
    Refill(*enemy);
}

void EnemiesMaxHealthSelectableUpgradeAction::RemoveFromItem(Ref<Enemy> enemy) {
    enemy->healthModule()->maxHealthModifier().RemoveModifier(this);
    Refill(*enemy);
}

// Runs on applying and on removing alike, and does nothing unless the data asks for it. An enemy
// at 30 of 100 whose maximum becomes 150 ends at 150. The events for damage and healing are
// withheld, as this is neither a blow nor a heal.
void EnemiesMaxHealthSelectableUpgradeAction::Refill(const Enemy& enemy) const {
    HealthModule& health = *enemy.healthModule();
    if (_updateCurrentAmount) health.SetAmount(health.maxHealthAmount(), /*dispatchDamageHealEvents=*/false);
}

void EnemiesSpeedSelectableUpgradeAction::Describe(Fields& fields) {
    // The lower bound is the inverse of the upper one, so a slow-down can be as strong as a
    // speed-up and the factor cannot be 0.
    fields.Required("multiplier", _multiplier).Within(1 / Tuning::LargestFactor, Tuning::LargestFactor);
}

void EnemiesSpeedSelectableUpgradeAction::ApplyToItem(Ref<Enemy> enemy) {
    enemy->movementModule()->speed().AddModifier(this, FloatModifier(_multiplier, NumericAction::Multiply));
}

void EnemiesSpeedSelectableUpgradeAction::RemoveFromItem(Ref<Enemy> enemy) {
    enemy->movementModule()->speed().RemoveModifier(this);
}

void EnemiesScRewardSelectableUpgradeAction::Describe(Fields& fields) {
    // A room's effects may cut the reward too; a wallet earns nothing from a share below 1.
    fields.Required("addAmount", _addAmount).Within(-Tuning::LargestPayment, Tuning::LargestPayment);
}

void EnemiesScRewardSelectableUpgradeAction::ApplyToItem(Ref<Enemy> enemy) {
    enemy->scReward().AddModifier(this, IntModifier(_addAmount, NumericAction::Add));
}

void EnemiesScRewardSelectableUpgradeAction::RemoveFromItem(Ref<Enemy> enemy) {
    enemy->scReward().RemoveModifier(this);
}

void EnemiesAmountSelectableUpgradeAction::Describe(Fields& fields) {
    constexpr int TenTimesAsMany = 10;
    // A fraction, whatever the name says: 0.5 stands for 50%.
    fields.Required("addPercentage", _addPercentage).Within(-1, TenTimesAsMany);
}

void EnemiesAmountSelectableUpgradeAction::ApplyAction() {
    enemySpawner->additionalEnemiesPercentage().AddModifier(this, FloatModifier(_addPercentage, NumericAction::Add));
}

void EnemiesAmountSelectableUpgradeAction::RemoveAction() {
    enemySpawner->additionalEnemiesPercentage().RemoveModifier(this);
}

void EnemiesWavesAmountSelectableUpgradeAction::Describe(Fields& fields) {
    constexpr int MostWaves = 100;
    fields.Required("addAmount", _addAmount).Within(0, MostWaves);
}

void EnemiesWavesAmountSelectableUpgradeAction::ApplyAction() {
    auto& waves = battleManager->currentWavesData;
    // A draw may also pick a wave appended by an earlier turn. Two waves with an _addAmount of 3
    // become five; an empty list stays empty, as it has nothing to repeat.
    for (int i = 0; i < _addAmount && !waves.empty(); ++i) waves.push_back(ArrayExtensions::Random(waves));
}

}  // namespace GameCore
