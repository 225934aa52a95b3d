/*
 * Listens for rooms being spawned and, for a special one, runs a timed sequence: the camera goes
 * to the room, its items and a banner appear, then the camera is switched off and the character
 * can move again. Movement is blocked from LookAt to the last callback, and both calls pass the
 * same object as the key, so they have to stay paired.
 */
#include "game/passage/SpecialRoomAppearedFx.h"

#include "framework/pools/ParticlePool.h"
#include "framework/sound/SoundPool.h"
#include "game/Wiring.h"
#include "game/banners/Banners.h"
#include "game/character/PlayerView.h"
#include "game/character/WalkerMovement.h"
#include "game/level/LevelStartManager.h"
#include "game/rooms/RoomsManager.h"

namespace GameCore {

REGISTER_TYPE(SpecialRoomAppearedFx);

void SpecialRoomAppearedFx::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields.Optional("appearItemsVfxPool", _appearItemsVfxPool);
    fields.Optional("appearSoundPool", _appearSoundPool);
    fields.Required("delay", _delay).AtLeast(0);
    fields.Required("durationMove", _durationMove).AtLeast(0);
    fields.Required("durationStay", _durationStay).AtLeast(0);
    fields.Required("durationReturn", _durationReturn).AtLeast(0);
}

void SpecialRoomAppearedFx::Check(const Checker& check) {
    CheckFound(check, roomsManager);
}

Listeners SpecialRoomAppearedFx::GetListeners() {
    return {roomsManager->onRoomSpawned.On(this, &SpecialRoomAppearedFx::OnRoomSpawned)};
}

void SpecialRoomAppearedFx::OnRoomSpawned(Ref<RoomView> room) {
    // Rooms spawned before the level has started are left out, so the opening layout sets off no
    // camera move.
    if (levelStartManager->levelStarted() && room->roomConfig()->specialRoom) ShowSpecialRoomAppeared(room);
}

void SpecialRoomAppearedFx::ShowSpecialRoomAppeared(Ref<RoomView> room) {
    // Hidden at once, not in the sequence, so that the items are not seen during the delay and the
    // camera's way there; Reveal brings them back.
    room->HideRoomItemsInternal();
    Tween::Sequence(this)
        .AppendInterval(_delay)
        .AppendCallback([this, room] { LookAt(room); })
        .AppendInterval(_durationMove)
        .AppendCallback([this, room] { Reveal(room); })
        .AppendInterval(_durationStay)
        .AppendCallback([this] { _camera->GetObject()->SetActive(false); })
        .AppendInterval(_durationReturn)
        .AppendCallback([this] { playerView->movement()->EnableHandle(this); });
}

void SpecialRoomAppearedFx::LookAt(Ref<RoomView> room) {
    // The target is set before the camera is switched on, so it does not start out on an earlier
    // room.
    _camera->follow = room->GetObject();
    _camera->GetObject()->SetActive(true);
    playerView->movement()->DisableHandle(this);
}

void SpecialRoomAppearedFx::Reveal(Ref<RoomView> room) {
    room->ShowRoomItems(_appearItemsVfxPool, _appearSoundPool);
    // The banner outlasts the camera's stay by half of the return: with a stay of 2 seconds and a
    // return of 1, it is given 2.5 seconds.
    specialRoomAppearedView->ShowRoomAppeared(room->roomConfig(), _durationStay + _durationReturn / 2);
}

}  // namespace GameCore
