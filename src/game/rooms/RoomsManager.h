#pragma once

#include <deque>

#include "game/rooms/RoomView.h"

namespace Vormex {
class IAnalytics;
}

namespace GameCore {

class LevelManager;

/// Plays a level's rooms one after another through the few slots of its location: a slot that the character has left
/// takes the next room of the list.
class RoomsManager : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    /// Rises when a room ends, so between two rooms the current one is already the next.
    int currentRoomIndex() const { return _currentRoomIndex; }
    bool roomsEnded() const { return _roomsEnded; }
    /// Every room spawned so far, in the level's order; those that were left are switched off.
    const std::vector<Ref<RoomView>>& rooms() const { return _rooms; }
    /// Still the last room once that has ended.
    Ref<RoomView> currentRoom() const;
    /// Empty once the last room has ended.
    Ref<RoomConfig> currentRoomConfig() const;

    void StartSpawning();
    void SpawnLocation();
    void SpawnNextRoom();
    Ref<RoomView> SpawnRoom(Ref<RoomConfig> config);
    void UnlockCurrentRoom();
    void StartCurrentRoom();
    void CheckAllRoomsCompleted();
    void OnLevelStarted();

    TheSignal<> onRoomEnded;
    TheSignal<> onRoomStarted;
    TheSignal<> onRoomLeaved;
    TheSignal<> onRoomReadyToLeave;
    TheSignal<> onAllRoomsCompleted;
    TheSignal<Ref<RoomView>> onRoomSpawned;

protected:
    void OnInject() override;

private:
    Ref<RoomConfig> ConfigAt(int index) const;
    bool IsCurrentRoomSpawned() const { return _currentRoomIndex < std::ssize(_rooms); }
    Ref<RoomSpawnPresetView> TakeFreeSlot();
    void OnRoomEnded();
    void OnRoomLeaved(Ref<RoomView> room);

    Ref<SceneObject> _locationContainer;
    std::vector<Ref<RoomSpawnPresetView>> _spawnPresets;
    std::deque<Ref<RoomSpawnPresetView>> _availableSpawnPresets;
    Injected<LevelManager> levelManager{this};
    Injected<LevelStartManager> levelStartManager{this};
    Injected<Container> diContainer{this};
    Injected<IAnalytics> analytics{this};
    int _currentSpawnRoomIndex = 0;
    int _currentRoomIndex = 0;
    bool _roomsEnded = false;
    std::vector<Ref<RoomView>> _rooms;
};

}  // namespace GameCore
