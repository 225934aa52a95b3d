#pragma once

#include "framework/configs/Settings.h"
#include "game/Game.h"

namespace GameCore {

class TalentsGroup;

/// Which talents there are, how far they grow and what a draw costs.
class TalentsSettings : public Settings<TalentsSettings> {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// In gems, after so many earlier draws. The last price holds for every later draw.
    int GetDrawPrice(int drawIndex) const;

    Ref<TalentsGroup> talentsGroup;
    int maxTalentLevel = 3;
    std::vector<int> drawPrices;
};

}  // namespace GameCore
