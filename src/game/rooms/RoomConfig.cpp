/*
 * Reads the data of rooms and checks it. A room config passes itself to its template, whose
 * virtual CheckConfig decides whether that kind of room can be played with it, while a group of
 * rooms only has to be non-empty.
 */
#include "game/rooms/RoomConfig.h"

#include "game/rooms/RoomView.h"

namespace GameCore {

REGISTER_TYPE(RoomConfig);
REGISTER_TYPE(RoomsGroupConfig);

void RoomConfig::Describe(Fields& fields) {
    fields.Required("roomTitle", roomTitle);
    fields.Required("roomTemplate", roomTemplate);
    fields.Optional("roomType", type);
    fields.Optional("specialRoom", specialRoom);
}

void RoomConfig::Check(const Checker& check) {
    roomTemplate->CheckConfig(*this, check);
}

void RoomsGroupConfig::Check(const Checker& check) {
    check.That(!items.empty(), "a level needs at least one room");
}

}  // namespace GameCore
