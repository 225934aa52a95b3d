#pragma once

#include "engine/tween/Tween.h"
#include "game/rooms/RoomType.h"

namespace GameCore {

class ExitDoorView;
class RoomView;

/// One slot of a location: the place of a room, its exit door, and the cover that hides it while it is locked.
class RoomSpawnPresetView : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> spawnPoint() const { return _spawnPoint; }
    Ref<ExitDoorView> exitDoorView() const { return _exitDoorView; }
    Ref<SceneObject> lockedContainer() const { return _lockedContainer; }
    Vec3 roomHalfSize() const { return _roomHalfSize; }

    void SetRoomView(Ref<RoomView> room);
    void SendType(RoomType type);
    void SendRemoveType();
    void SetRoomLocked(bool isLocked, bool animate);

private:
    Ref<SceneObject> _spawnPoint;
    Ref<ExitDoorView> _exitDoorView;
    Ref<SceneObject> _lockedContainer;
    Ref<RoomTypeSender> _roomTypeSender;
    Vec3 _roomHalfSize{0};
    Tween _coverTween;
};

/// The root of a location: the slots that a level's rooms pass through, in the order they are filled.
class LevelLocation : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<RoomSpawnPresetView>>& spawnPresets() const { return _spawnPresets; }

private:
    std::vector<Ref<RoomSpawnPresetView>> _spawnPresets;
};

}  // namespace GameCore
