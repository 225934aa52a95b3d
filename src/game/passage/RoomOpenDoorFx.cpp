/*
 * Plays a timed sequence once a finished room may be left: movement is blocked while a camera
 * shows the exit door opening, and is given back at the end. After the last room nothing plays.
 */
#include "game/passage/RoomOpenDoorFx.h"

#include "game/character/PlayerView.h"
#include "game/character/WalkerMovement.h"
#include "game/rooms/ExitDoorView.h"
#include "game/rooms/RoomSpawnPresetView.h"
#include "game/rooms/RoomsManager.h"

namespace GameCore {

REGISTER_TYPE(RoomOpenDoorFx);

void RoomOpenDoorFx::Describe(Fields& fields) {
    fields.Required("doorCam", _doorCam);
    fields.Required("delayOpen", _delayOpen).AtLeast(0);
    fields.Required("delayTurnOffCam", _delayTurnOffCam).AtLeast(0);
    fields.Required("delayEnd", _delayEnd).AtLeast(0);
}

void RoomOpenDoorFx::OnRoomReadyToLeave() {
    if (!HasNextRoom()) return;
    // The current index has already moved on to the next room: at index 3 the finished room is
    // rooms().at(2).
    const Ref<RoomView> finished = roomsManager->rooms().at(roomsManager->currentRoomIndex() - 1);
    const Ref<ExitDoorView> door = finished->spawnPresetView()->exitDoorView();
    // With delays of 1, 0.5, 2 and 1 seconds, the camera comes on at 1, the door opens at 1.5, the
    // camera goes off at 3.5 and the character is freed at 4.5.
    Tween::Sequence(this)
        .AppendInterval(finished->delayOpenDoor())
        .AppendCallback([this, door] { LookAt(door->GetObject()); })
        .AppendInterval(_delayOpen)
        .AppendCallback([door] { door->Open(); })
        .AppendInterval(_delayTurnOffCam)
        .AppendCallback([this] { _doorCam->GetObject()->SetActive(false); })
        .AppendInterval(_delayEnd)
        .AppendCallback([this] { playerView->movement()->EnableHandle(this); });
}

void RoomOpenDoorFx::LookAt(Ref<SceneObject> door) {
    playerView->movement()->DisableHandle(this);
    _doorCam->follow = door;
    _doorCam->GetObject()->SetActive(true);
}

}  // namespace GameCore
