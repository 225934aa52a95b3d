/*
 * Derives the rank from the XP balance on every change and announces it only when it differs from
 * the last one.
 */
#include "game/rank/RankController.h"

#include "framework/wallet/CurrencyModel.h"
#include "game/rank/RankSettings.h"

namespace GameCore {

REGISTER_TYPE(RankInstaller);

void RankController::InjectAwake() {
    // Spends what is left of an earlier balance before the first evaluation, so that the rank is
    // counted from 0 XP.
    xpCurrencyModel->Use(xpCurrencyModel->amount());
    ValidateRank();
}

Listeners RankController::GetListeners() {
    return {xpCurrencyModel->onChange().On(this, &RankController::ValidateRank)};
}

void RankController::ValidateRank() {
    const RankSettings& settings = *RankSettings::data();
    const int rank = settings.GetCurrentRank(xpCurrencyModel->amount());
    if (rank == _currentRank) return;
    const int oldRank = std::exchange(_currentRank, rank);
    // Updated before the dispatch, because listeners such as RankDisplay read nextRankXp in their
    // handlers. The sum is formed in double, where the largest int plus one can't overflow.
    _nextRankXp = settings.GetRequiredXpForRank(ToInt(rank + 1.0));
    // The first evaluation only sets the starting rank and stays silent.
    if (oldRank != NotEvaluated) onRankChanged.Dispatch();
}

void RankInstaller::Check(const Checker& check) {
    RankSettings::Require(check);
}

}  // namespace GameCore
