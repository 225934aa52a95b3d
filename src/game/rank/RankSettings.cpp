/*
 * Converts between total XP and rank over a list of per-rank steps whose last entry repeats
 * without end.
 */
#include "game/rank/RankSettings.h"

#include "framework/configs/Tuning.h"

namespace GameCore {

REGISTER_TYPE(RankSettings);

void RankSettings::Describe(Fields& fields) {
    fields.Required("xpForRankList", xpForRankList).NotEmpty().EachWithin(1, Tuning::LargestPayment);
}

// Takes the listed steps off one by one, then divides what is left by the last step. With steps
// 100 and 200, 750 XP leaves 450 after rank 2, and 2 + 450 / 200 = 4.25 gives rank 4.
int RankSettings::GetCurrentRank(float xpCount) const {
    int rank = 0;
    for (const int step : xpForRankList) {
        if (xpCount < static_cast<float>(step)) return rank;
        xpCount -= static_cast<float>(step);
        ++rank;
    }
    if (xpForRankList.empty() || xpForRankList.back() <= 0) return rank;
    // Divided, since subtracting a small step from a huge float changes nothing and would never end.
    return FloorToInt(rank + double{xpCount} / xpForRankList.back());
}

float RankSettings::GetRequiredXpForRank(int rank) const {
    // Ranks start at 1 here; the test also keeps a negative rank from becoming a huge unsigned
    // index below.
    if (rank <= 0 || xpForRankList.empty()) return 0;
    return static_cast<float>(xpForRankList[std::min<std::size_t>(xpForRankList.size(), rank) - 1]);
}

float RankSettings::GetFullRequiredXpForRank(int rank) const {
    const int listed = std::min(rank, static_cast<int>(xpForRankList.size()));
    // Ranks past the list cost the last step each: rank 4 with steps 100 and 200 is 2 * 200 + 100
    // + 200 = 700.
    float xp = static_cast<float>(rank - listed) * GetRequiredXpForRank(rank);
    for (int i = 1; i <= listed; ++i) xp += GetRequiredXpForRank(i);
    return xp;
}

}  // namespace GameCore
