/*
 * Passes the rooms manager's events on to virtual handlers. The subclasses here work in pairs of
 * events: the end of a room applies an action or sets a compass target, and a later event undoes
 * it.
 */
#include "game/passage/BetweenRoomsFx.h"

#include "framework/pointers/CompassPointersManager.h"
#include "game/Wiring.h"
#include "game/actions/SelectableUpgradeAction.h"
#include "game/character/PlayerView.h"
#include "game/rooms/RoomsManager.h"

namespace GameCore {

REGISTER_TYPE(ActionBetweenRooms);
REGISTER_TYPE(ArrowToNextRoomFx);

void BetweenRoomsFx::Check(const Checker& check) {
    CheckFound(check, roomsManager);
}

Listeners BetweenRoomsFx::GetListeners() {
    // These point to virtual methods, so an event reaches the subclass's override and the subclass
    // need not subscribe again.
    return {roomsManager->onRoomStarted.On(this, &BetweenRoomsFx::OnRoomStarted),
            roomsManager->onRoomEnded.On(this, &BetweenRoomsFx::OnRoomEnded),
            roomsManager->onRoomLeaved.On(this, &BetweenRoomsFx::OnRoomLeaved),
            roomsManager->onRoomReadyToLeave.On(this, &BetweenRoomsFx::OnRoomReadyToLeave)};
}

bool BetweenRoomsFx::HasNextRoom() const {
    return roomsManager->currentRoom() && !roomsManager->roomsEnded();
}

void ActionBetweenRooms::Describe(Fields& fields) {
    fields.Required("action", _action);
}

void ActionBetweenRooms::OnRoomStarted() {
    _action->RemoveAction();
}

void ActionBetweenRooms::OnRoomEnded() {
    _action->ApplyAction();
}

void ArrowToNextRoomFx::OnRoomEnded() {
    constexpr float OffsetY = 2;
    // By now currentRoom() is the room ahead, not the one that has just ended; after the last room
    // there is nothing to point at.
    if (!HasNextRoom()) return;
    compassPointersManager->SetHost(playerView->GetObject());
    compassPointersManager->SetTarget(roomsManager->currentRoom()->GetObject(), OffsetY, /*showForwardPointer=*/true,
                                      /*showAbovePointer=*/false);
}

void ArrowToNextRoomFx::OnRoomLeaved() {
    // The target is released by its room object, so the current room must still be the one given
    // to SetTarget.
    compassPointersManager->ReleaseTarget(roomsManager->currentRoom()->GetObject());
}

}  // namespace GameCore
