/*
 * Writes the current room's title and its place in the level into one or two labels, once
 * injection is complete and again at each room start the manager announces.
 */
#include "game/rooms/CurrentRoomUIView.h"

#include "game/level/LevelManager.h"
#include "game/rooms/RoomsManager.h"

namespace GameCore {

REGISTER_TYPE(CurrentRoomUIView);

void CurrentRoomUIView::Describe(Fields& fields) {
    fields.Required("roomNameText", _roomNameText);
    fields.Optional("roomIndexText", _roomIndexText);
}

Listeners CurrentRoomUIView::GetListeners() {
    return {roomsManager->onRoomStarted.On(this, &CurrentRoomUIView::ValidateText)};
}

void CurrentRoomUIView::ValidateText() {
    const Ref<RoomConfig> config = roomsManager->currentRoomConfig();
    _roomNameText->text = config ? config->roomTitle : "";
    // The index counts from 0: index 2 of 10 rooms reads as (3/10).
    const std::string place = fmt::format("({0}<#5281a5>/{1})", roomsManager->currentRoomIndex() + 1,
                                          levelManager->levelConfig()->roomConfigs->Count());
    if (_roomIndexText) {
        _roomIndexText->text = place;
    } else {
        // Repeated calls don't pile up, because the title was assigned afresh above.
        _roomNameText->text += " " + place;
    }
}

}  // namespace GameCore
