#pragma once

#include "game/battle/BattleManager.h"

namespace GameCore {

/// Reacts to the start of every battle, and to its end, won or lost.
class BattleStartEndListener : public InjectableMono {
protected:
    virtual void OnBattleStarted() = 0;
    virtual void OnBattleEnded() = 0;
    Listeners GetListeners() override;

    Injected<BattleManager> battleManager{this};
};

}  // namespace GameCore
