/*
 * Ends the enclosing room on entry, but only between its start and its end.
 */
#include "game/rooms/EndRoomView.h"

#include "game/rooms/RoomView.h"

namespace GameCore {

REGISTER_TYPE(EndRoomView);

void EndRoomView::OnPlayerEnter() {
    if (_room->isStarted() && !_room->isEnded()) _room->EndRoom();
}

}  // namespace GameCore
