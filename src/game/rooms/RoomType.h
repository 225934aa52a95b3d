#pragma once

#include "game/Game.h"

namespace GameCore {

/// Chooses a room's look, never its behaviour.
enum class RoomType { Default, Bonus, Elite, Boss, Amour };

/// Announces the type of a room, or of the room in a slot, to whatever takes its look from it.
class RoomTypeSender : public Component {
public:
    RoomType roomType() const { return _type; }
    bool active() const { return _active; }

    void SetRoomType(RoomType type);
    void RemoveRoomType();

    TheSignal<Ref<RoomTypeSender>> onSetRoomType;
    TheSignal<Ref<RoomTypeSender>> onRemoveRoomType;

private:
    RoomType _type = RoomType::Default;
    bool _active = false;
};

}  // namespace GameCore
