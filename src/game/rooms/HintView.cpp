/*
 * Shows an object from the room's start to its end, driven by the room's signals.
 */
#include "game/rooms/HintView.h"

#include "game/rooms/Pop.h"
#include "game/rooms/RoomView.h"

namespace GameCore {

REGISTER_TYPE(HintView);

void HintView::Describe(Fields& fields) {
    fields.Required("visible", _visible);
}

void HintView::OnInjectComplete() {
    // The room may have started before injection, with its signal already gone, so the state is
    // read directly.
    _visible->SetActive(_room->isStarted());
}

Listeners HintView::GetListeners() {
    return {_room->onRoomStarted.On(this, &HintView::Show), _room->onRoomEnded.On(this, &HintView::Hide)};
}

void HintView::Show() {
    PopIn(_visible).Link(this);
}

void HintView::Hide() {
    PopAway(_visible).Link(this);
}

}  // namespace GameCore
