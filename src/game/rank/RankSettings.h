#pragma once

#include "framework/configs/Settings.h"
#include "game/Game.h"

namespace GameCore {

/// The XP step of each rank; past the end of the list the last step repeats.
class RankSettings : public Settings<RankSettings> {
public:
    void Describe(Fields& fields) override;

    int GetCurrentRank(float xpCount) const;
    /// The step from the rank before.
    float GetRequiredXpForRank(int rank) const;
    /// All steps up to the rank.
    float GetFullRequiredXpForRank(int rank) const;

    std::vector<int> xpForRankList;
};

}  // namespace GameCore
