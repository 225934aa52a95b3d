#pragma once

#include "game/enemies/EnemyListeners.h"

namespace Vormex {
class XpCurrencyModel;
}  // namespace Vormex

namespace GameCore {

class ScSpawnManager;

/// Drops a dead enemy's reward as a few coins.
class EnemyOnDiedScReward : public EnemyDeathListener {
public:
    void Describe(Fields& fields) override;
    void GetReward();

protected:
    void OnDied() override;
    void OnRevived() override {}

private:
    float _delay = 0;
    int _coinPerSc = 10;
    int _maxCoins = 3;
    Injected<ScSpawnManager> scSpawnManager{this};
};

/// Pays a dead enemy's XP.
class EnemyOnDiedXpReward : public EnemyDeathListener {
protected:
    void OnDied() override;
    void OnRevived() override {}

private:
    Injected<XpCurrencyModel> xpCurrencyModel{this};
};

}  // namespace GameCore
