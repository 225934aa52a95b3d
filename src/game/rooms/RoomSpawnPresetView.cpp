/*
 * Connects a location's slot with the room standing in it. The slot's sender announces the room's
 * type until the room is left, and a cover hides the slot while it is locked, switched at once or
 * tweened in height.
 */
#include "game/rooms/RoomSpawnPresetView.h"

#include "game/rooms/ExitDoorView.h"
#include "game/rooms/RoomView.h"

namespace GameCore {
namespace {

constexpr float CoverSeconds = 0.35f;
constexpr int AxisY = 1;

}  // namespace

REGISTER_TYPE(RoomSpawnPresetView);
REGISTER_TYPE(LevelLocation);

void RoomSpawnPresetView::Describe(Fields& fields) {
    fields.Required("spawnPoint", _spawnPoint);
    fields.Required("exitDoorView", _exitDoorView);
    fields.Required("lockedContainer", _lockedContainer);
    fields.Required("roomTypeSender", _roomTypeSender);
    fields.Required("roomHalfSize", _roomHalfSize);
}

void RoomSpawnPresetView::SetRoomView(Ref<RoomView> room) {
    SendType(room->roomConfig()->type);
    // Subscribed once per room, since a slot can receive another room after this one is left.
    room->onRoomLeaved.Once(this, &RoomSpawnPresetView::SendRemoveType);
}

void RoomSpawnPresetView::SendType(RoomType type) {
    _roomTypeSender->SetRoomType(type);
}

void RoomSpawnPresetView::SendRemoveType() {
    _roomTypeSender->RemoveRoomType();
}

void RoomSpawnPresetView::SetRoomLocked(bool isLocked, bool animate) {
    // An older tween would go on scaling the cover, and its completion could switch it back to the
    // older state.
    _coverTween.Kill();
    if (!animate) {
        _lockedContainer->SetActive(isLocked);
        _lockedContainer->SetLocalScale(1);
        return;
    }
    if (isLocked) {
        _lockedContainer->SetActive(true);
        // Locking grows the height from 0 to 1; unlocking shrinks it from wherever it stands.
        _lockedContainer->SetLocalScale({1, 0, 1});
    }
    _coverTween = Tween::ScaleAlong(_lockedContainer, AxisY, isLocked ? 1 : 0, CoverSeconds).Link(this);
    // When unlocking, the cover must stay active until it has shrunk.
    _coverTween.OnComplete([this, isLocked] { _lockedContainer->SetActive(isLocked); });
}

void LevelLocation::Describe(Fields& fields) {
    fields.Required("spawnPresets", _spawnPresets).NotEmpty();
}

}  // namespace GameCore
