/*
 * Watches the health of the boss shown on the room's health bar and, at half health, switches the
 * fight to its harder phase. A bound boss and a started battle are both needed before its health
 * is followed. The first health change at or below the threshold kills the extra enemies, gives
 * their spawner a new config and modifies the interval between heal pickups. If the boss is still
 * alive, it also plays its angry animation, and extra spawning is blocked until that ends.
 */
#include "game/boss/BossRoomDifficultyIncrease.h"

#include "game/Wiring.h"
#include "game/boss/AdditionalEnemiesSpawner.h"
#include "game/boss/BossAngryAnim.h"
#include "game/boss/BossEnemy.h"
#include "game/boss/BossHealthBar.h"
#include "game/boss/HealBonusesSpawner.h"
#include "game/character/HealthModule.h"
#include "game/rooms/BattleRoom.h"

namespace GameCore {

REGISTER_TYPE(BossRoomDifficultyIncrease);

namespace {
constexpr float PhaseChangeShare = 0.5f;
}  // namespace

void BossRoomDifficultyIncrease::Describe(Fields& fields) {
    fields.Required("additionalEnemiesSpawner", _additionalEnemiesSpawner);
    fields.Required("difficultEnemyConfig", _difficultEnemyConfig);
    fields.Required("healBonusesSpawner", _healBonusesSpawner);
    fields.Required("spawnHealBonusIntervalModifier", _spawnHealBonusIntervalModifier);
}

void BossRoomDifficultyIncrease::Check(const Checker& check) {
    CheckFound(check, _room);
    // Tries the modifier on the configured interval, because the spawner later waits for the
    // modified value between pickups.
    const float interval = _spawnHealBonusIntervalModifier.ApplyModifier(_healBonusesSpawner->interval());
    check.That(interval > 0 && std::isfinite(interval), "its modifier must leave the heal pickups an interval above 0");
}

Listeners BossRoomDifficultyIncrease::GetListeners() {
    // Either event may come first, so both lead to TrySetBoss, which does nothing until both
    // conditions hold.
    return {_room->onBattleStarted.On(this, &BossRoomDifficultyIncrease::TrySetBoss),
            bossHealthBar->onSetBoss.On(this, &BossRoomDifficultyIncrease::TrySetBoss)};
}

void BossRoomDifficultyIncrease::TrySetBoss() {
    if (!bossHealthBar->boss() || !_room->isStarted()) return;
    // Drops the previous boss's subscription, so that only the current boss can trigger the
    // change.
    _bossListeners.Off();
    _bossEnemy = bossHealthBar->boss();
    HealthModule& health = *_bossEnemy->healthModule();
    _bossListeners = {health.onHealthChange.On(this, &BossRoomDifficultyIncrease::OnBossHealthChange)};
}

void BossRoomDifficultyIncrease::OnBossHealthChange(float health) {
    // With a maximum of 200, a health of 101 returns here and 100 goes on. HealthModule also
    // announces health when its maximum changes, so the maximum is read anew each time.
    if (_increased || health > PhaseChangeShare * _bossEnemy->healthModule()->maxHealthAmount()) return;
    _increased = true;
    // A boss that one blow takes from above half to nothing has no breath left.
    if (health > 0) Roar();
    _additionalEnemiesSpawner->KillAllEnemies();
    _additionalEnemiesSpawner->SetEnemyConfig(_difficultEnemyConfig);
    _healBonusesSpawner->spawnInterval().AddModifier(this, _spawnHealBonusIntervalModifier);
}

void BossRoomDifficultyIncrease::Roar() {
    const Ref<BossEnemy> boss = _bossEnemy->GetObject()->FindInChildren<BossEnemy>();
    if (!boss) return;
    _additionalEnemiesSpawner->BlockSpawning(this);
    // The block is keyed to this object, and the same key lifts it when the animation ends.
    boss->bossAngryAnim()->AngryEffect();
    boss->bossAngryAnim()->onEnd.Once(this, [this] { _additionalEnemiesSpawner->UnblockSpawning(this); });
}

}  // namespace GameCore
