#pragma once

#include "game/battle/BattleStartEndListener.h"

namespace GameCore {

class AstarGridGraphsController;

/// Scans the path-finding graphs when a battle starts, so that they know the room's obstacles.
class AstarOnBattleStart : public BattleStartEndListener {
protected:
    void OnBattleStarted() override;
    void OnBattleEnded() override {}

private:
    Injected<AstarGridGraphsController> astarController{this};
};

}  // namespace GameCore
