/*
 * Stores the type and the active flag before dispatching, so listeners that read the sender get
 * the new state.
 */
#include "game/rooms/RoomType.h"

namespace GameCore {

REGISTER_TYPE(RoomTypeSender);

void RoomTypeSender::SetRoomType(RoomType type) {
    _type = type;
    _active = true;
    onSetRoomType.Dispatch(this);
}

void RoomTypeSender::RemoveRoomType() {
    _type = RoomType::Default;
    _active = false;
    onRemoveRoomType.Dispatch(this);
}

}  // namespace GameCore
