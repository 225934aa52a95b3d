#pragma once

#include "game/battle/BattleStartEndListener.h"

namespace GameCore {

class EnemySpawner;
class RoomsManager;

/// Puts enemies that got out of the room back on a spawn point, so that a battle can always be won.
class EnemiesInRoomPositionHandler : public BattleStartEndListener {
public:
    void Describe(Fields& fields) override;

protected:
    void OnBattleStarted() override;
    void OnBattleEnded() override { _checkRoutine.Stop(); }

private:
    Routine KeepEnemiesInside();
    void BringBackStrays(const Vec3& halfSize);

    Ref<EnemySpawner> _enemySpawner;
    Injected<RoomsManager> roomsManager{this};
    RoutineHandle _checkRoutine;
};

}  // namespace GameCore
