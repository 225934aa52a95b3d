#pragma once

#include "game/Game.h"

namespace GameCore {

class BattleRoom;
class PlayerView;

/// Spawns something again and again, from the start of its room's battle until the room ends or the character dies.
class BossRoomSpawner : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    float interval() const { return _interval; }
    virtual void Spawn() = 0;

protected:
    /// Asked anew for every wait.
    virtual float NextWait() const { return _interval; }
    virtual void StopSpawning() { _spawnRoutine.Stop(); }
    /// The first of them on a tie.
    Ref<SceneObject> FarthestFromPlayer(const std::vector<Ref<SceneObject>>& points) const;

    Listeners GetListeners() override;

private:
    void StartSpawning();
    Routine KeepSpawning();

    float _firstDelay = 0;
    float _interval = 0;
    Injected<PlayerView> playerView{this};
    InParents<BattleRoom> _room{this};
    RoutineHandle _spawnRoutine;
};

}  // namespace GameCore
