#pragma once

#include "game/Game.h"

namespace Vormex {
class CompassPointersManager;
}

namespace GameCore {

class PlayerView;
class RoomsManager;
class SelectableUpgradeAction;

/// Something below the rooms manager that reacts to the steps from one room to the next.
class BetweenRoomsFx : public InjectableMono {
public:
    void Check(const Checker& check) override;

protected:
    Listeners GetListeners() override;

    virtual void OnRoomStarted() {}
    virtual void OnRoomEnded() {}
    virtual void OnRoomLeaved() {}
    virtual void OnRoomReadyToLeave() {}

    /// False once the last room has ended.
    bool HasNextRoom() const;

    InParents<RoomsManager> roomsManager{this};
};

/// Holds a stat action from the end of each room to the start of the next.
class ActionBetweenRooms : public BetweenRoomsFx {
public:
    void Describe(Fields& fields) override;

protected:
    void OnRoomStarted() override;
    void OnRoomEnded() override;

private:
    Ref<SelectableUpgradeAction> _action;
};

/// Points the compass arrow at the next room until the character is there.
class ArrowToNextRoomFx : public BetweenRoomsFx {
protected:
    void OnRoomEnded() override;
    void OnRoomLeaved() override;

private:
    Injected<CompassPointersManager> compassPointersManager{this};
    Injected<PlayerView> playerView{this};
};

}  // namespace GameCore
