/*
 * Pays for a dead enemy: XP goes straight to the wallet model at death, while the other reward
 * drops as coins after a delay, at the enemy's center point.
 */
#include "game/enemies/EnemyRewards.h"

#include "engine/tween/Tween.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/pickups/CurrencyPlayerInteractor.h"
#include "game/pickups/CurrencySpawnManager.h"

namespace GameCore {

REGISTER_TYPE(EnemyOnDiedScReward);
REGISTER_TYPE(EnemyOnDiedXpReward);

namespace {
constexpr float JumpRange = 1;
constexpr float JumpPower = 1;
}  // namespace

void EnemyOnDiedScReward::Describe(Fields& fields) {
    fields.Optional("delay", _delay).AtLeast(0);
    fields.Optional("coinPerSc", _coinPerSc).AtLeast(1);
    fields.Optional("maxCoins", _maxCoins).AtLeast(1);
}

void EnemyOnDiedScReward::GetReward() {
    const int total = enemy()->scReward().Value();
    // The lower bounds in Describe keep the division and the clamp valid. A total of 5 at 10 per
    // coin still drops one coin.
    const int coins = std::clamp(total / _coinPerSc, 1, _maxCoins);
    for (int coin = 1; coin <= coins; ++coin) {
        // The last coin takes the remainder, so nothing is lost to rounding: 35 in three coins is
        // 11, 11 and 13.
        const int amount = total / coins + (coin == coins ? total % coins : 0);
        scSpawnManager->SpawnAtPoint(enemy()->centerPoint()->Position(), JumpRange, JumpPower, true)->SetAmount(amount);
    }
}

void EnemyOnDiedScReward::OnDied() {
    Tween::DelayedCall(this, _delay, [this] { GetReward(); });
}

void EnemyOnDiedXpReward::OnDied() {
    xpCurrencyModel->Earn(enemy()->config()->xpReward, true);
}

}  // namespace GameCore
