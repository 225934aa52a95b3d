#pragma once

#include "framework/stats/ModifiedValue.h"
#include "game/actions/SelectableUpgradeAction.h"

namespace GameCore {

class BattleManager;
class EnemiesStorage;
class Enemy;
class EnemySpawner;

/// An action on every enemy of the scene, pooled and future ones included.
class EnemiesAction : public ItemsStorageSelectableUpgradeAction<Enemy> {
protected:
    ItemsStorage<Enemy>& itemsStorage() const override;

private:
    Injected<EnemiesStorage> enemiesStorage{this};
};

/// Changes the damage of enemies' blows.
class EnemiesDamageSelectableUpgradeAction : public EnemiesAction {
public:
    void Describe(Fields& fields) override;

private:
    void ApplyToItem(Ref<Enemy> enemy) override;
    void RemoveFromItem(Ref<Enemy> enemy) override;

    FloatModifier _modifier;
};

/// Changes enemies' maximum health.
class EnemiesMaxHealthSelectableUpgradeAction : public EnemiesAction {
public:
    void Describe(Fields& fields) override;

private:
    void ApplyToItem(Ref<Enemy> enemy) override;
    void RemoveFromItem(Ref<Enemy> enemy) override;
    void Refill(const Enemy& enemy) const;

    FloatModifier _modifier;
    bool _updateCurrentAmount = true;
};

/// Multiplies enemies' speed.
class EnemiesSpeedSelectableUpgradeAction : public EnemiesAction {
public:
    void Describe(Fields& fields) override;

private:
    void ApplyToItem(Ref<Enemy> enemy) override;
    void RemoveFromItem(Ref<Enemy> enemy) override;

    float _multiplier = 1;
};

/// Adds to the coins that each enemy drops.
class EnemiesScRewardSelectableUpgradeAction : public EnemiesAction {
public:
    void Describe(Fields& fields) override;

private:
    void ApplyToItem(Ref<Enemy> enemy) override;
    void RemoveFromItem(Ref<Enemy> enemy) override;

    int _addAmount = 0;
};

/// Adds a share of extra enemies to every wave.
class EnemiesAmountSelectableUpgradeAction : public SelectableUpgradeAction {
public:
    void Describe(Fields& fields) override;
    void ApplyAction() override;
    void RemoveAction() override;

private:
    float _addPercentage = 0;
    Injected<EnemySpawner> enemySpawner{this};
};

/// Appends repeats of random waves to the current battle.
class EnemiesWavesAmountSelectableUpgradeAction : public SelectableUpgradeAction {
public:
    void Describe(Fields& fields) override;
    void ApplyAction() override;
    void RemoveAction() override {}

private:
    int _addAmount = 0;
    Injected<BattleManager> battleManager{this};
};

}  // namespace GameCore
