/*
 * Declares the component that ties a room's boss to its two spawners. The spawners and the harder
 * settings come from the data, while the room and the health bar are looked up around it.
 */
#pragma once

#include "framework/stats/ValueModifier.h"
#include "game/Game.h"

namespace GameCore {

class AdditionalEnemiesSpawner;
class BattleRoom;
class BossHealthBar;
class Enemy;
class EnemyConfig;
class HealBonusesSpawner;

/// Changes a boss room's phase, once, when the boss is down to half of its health.
class BossRoomDifficultyIncrease : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    bool increased() const { return _increased; }

protected:
    Listeners GetListeners() override;

private:
    void TrySetBoss();
    void OnBossHealthChange(float health);
    void Roar();

    Ref<AdditionalEnemiesSpawner> _additionalEnemiesSpawner;
    Ref<EnemyConfig> _difficultEnemyConfig;
    Ref<HealBonusesSpawner> _healBonusesSpawner;
    FloatModifier _spawnHealBonusIntervalModifier;
    Injected<BossHealthBar> bossHealthBar{this};
    InParents<BattleRoom> _room{this};
    // Set before the health subscription is made, so OnBossHealthChange can rely on it.
    Ref<Enemy> _bossEnemy;
    Listeners _bossListeners;
    // Never goes back to false, so a later boss in the same room cannot trigger the change again.
    bool _increased = false;
};

}  // namespace GameCore
