#include "game/rooms/CurrentRoomUIView.h"

#include "game/level/LevelManager.h"
#include "game/rooms/RoomsManager.h"

namespace GameCore {

REGISTER_TYPE(CurrentRoomUIView);

void CurrentRoomUIView::Describe(Fields& fields) {
    fields.Required("roomNameText", _roomNameText);
    fields.Required("roomIndexText", _roomIndexText);
}

Listeners CurrentRoomUIView::GetListeners() {
    return {roomsManager->onRoomStarted.On(this, &CurrentRoomUIView::ValidateText)};
}

void CurrentRoomUIView::ValidateText() {
    const Ref<RoomConfig> config = roomsManager->currentRoomConfig();
    _roomNameText->text = config ? config->roomTitle : "";
    _roomIndexText->text = fmt::format("({0}<#5281a5>/{1})", roomsManager->currentRoomIndex() + 1,
                                       levelManager->levelConfig()->roomConfigs->Count());
}

}  // namespace GameCore
