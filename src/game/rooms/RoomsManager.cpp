/*
 * Builds the level's location, fills its slots with rooms and moves play along. One index points
 * at the next config to spawn, another at the room being played, and free slots wait in a queue.
 * Ending a room advances the current index and unlocks the next room; leaving it frees the slot,
 * spawns into it and starts the current room.
 */
#include "game/rooms/RoomsManager.h"

#include "framework/analytics/Analytics.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelStartManager.h"
#include "game/rooms/RoomSpawnPresetView.h"

namespace GameCore {

REGISTER_TYPE(RoomsManager);

void RoomsManager::Describe(Fields& fields) {
    fields.Required("locationContainer", _locationContainer);
}

void RoomsManager::OnInject() {
    // The level may be loaded, or even started, before this is injected, so both states are
    // checked before subscribing. Spawning comes first because StartCurrentRoom does nothing
    // without a spawned room.
    if (levelManager->levelConfig()) {
        StartSpawning();
    } else {
        levelManager->onLoadedLevel.Once(this, &RoomsManager::StartSpawning);
    }
    if (levelStartManager->levelStarted()) {
        StartCurrentRoom();
    } else {
        levelStartManager->onLevelStarted.Once(this, &RoomsManager::OnLevelStarted);
    }
}

Ref<RoomView> RoomsManager::currentRoom() const {
    if (_rooms.empty()) return {};
    // Once the index has passed the spawned rooms, the last of them remains the answer.
    return IsCurrentRoomSpawned() ? _rooms[_currentRoomIndex] : _rooms.back();
}

Ref<RoomConfig> RoomsManager::currentRoomConfig() const {
    return ConfigAt(_currentRoomIndex);
}

Ref<RoomConfig> RoomsManager::ConfigAt(int index) const {
    const auto& configs = levelManager->levelConfig()->roomConfigs->items;
    // Null means the level has no room at this index; SpawnNextRoom and CheckAllRoomsCompleted
    // rely on it.
    return index < std::ssize(configs) ? configs[index] : nullptr;
}

void RoomsManager::StartSpawning() {
    SpawnLocation();
    // One attempt per slot, counted on the full list because the queue shrinks meanwhile. With 3
    // slots and 2 configs, two rooms are spawned and the third slot is covered.
    for (std::size_t i = 0; i < _spawnPresets.size(); ++i) SpawnNextRoom();
    UnlockCurrentRoom();
}

void RoomsManager::SpawnLocation() {
    _spawnPresets =
        diContainer->Instantiate(levelManager->levelConfig()->levelLocation, _locationContainer)->spawnPresets();
    _availableSpawnPresets.assign(_spawnPresets.begin(), _spawnPresets.end());
}

void RoomsManager::SpawnNextRoom() {
    if (_availableSpawnPresets.empty()) return;
    const Ref<RoomConfig> config = ConfigAt(_currentSpawnRoomIndex);
    // With the configs used up, the slot still leaves the queue and is covered with the default
    // look.
    if (!config) {
        const Ref<RoomSpawnPresetView> slot = TakeFreeSlot();
        slot->SetRoomLocked(true, true);
        slot->SendType(RoomType::Default);
        return;
    }
    _rooms.push_back(SpawnRoom(config));
    ++_currentSpawnRoomIndex;
    onRoomSpawned.Dispatch(_rooms.back());
}

Ref<RoomSpawnPresetView> RoomsManager::TakeFreeSlot() {
    const Ref<RoomSpawnPresetView> slot = _availableSpawnPresets.at(0);
    _availableSpawnPresets.pop_front();
    return slot;
}

Ref<RoomView> RoomsManager::SpawnRoom(Ref<RoomConfig> config) {
    const Ref<RoomSpawnPresetView> slot = TakeFreeSlot();
    const Ref<RoomView> room = diContainer->Instantiate(config->roomTemplate, slot->GetObject());
    // The config must be set before SpawnPreset, where the slot reads the room's type from it.
    room->SetRoomConfig(config);
    room->GetObject()->SetPosition(slot->spawnPoint()->Position());
    room->GetObject()->SetRotation(slot->spawnPoint()->Rotation());
    room->SpawnPreset(slot);

    room->onRoomEnded.Once(this, &RoomsManager::OnRoomEnded);
    room->onRoomLeaved.Once(this, [this, room] { OnRoomLeaved(room); });
    room->onRoomReadyToLeave.Once(this, [this] { onRoomReadyToLeave.Dispatch(); });
    return room;
}

void RoomsManager::OnRoomEnded() {
    // Advanced first, since the calls below read it. After the last of 5 rooms it is 5, which has
    // no config, so completion is dispatched.
    ++_currentRoomIndex;
    UnlockCurrentRoom();
    onRoomEnded.Dispatch();
    CheckAllRoomsCompleted();
}

void RoomsManager::OnRoomLeaved(Ref<RoomView> room) {
    // Switched off but kept in the list, so that room indices still match config indices.
    room->GetObject()->SetActive(false);
    // Freed before spawning, so the next room has a slot to take. With 3 slots, leaving the first
    // room puts the fourth in its place.
    _availableSpawnPresets.push_back(room->spawnPresetView());
    SpawnNextRoom();
    // The index moved on when the room ended, so this starts the following room, or nothing after
    // the last.
    StartCurrentRoom();
    onRoomLeaved.Dispatch();
}

void RoomsManager::UnlockCurrentRoom() {
    if (IsCurrentRoomSpawned()) {
        currentRoom()->UnlockRoom();
    } else {
        _roomsEnded = true;
    }
}

void RoomsManager::StartCurrentRoom() {
    if (!IsCurrentRoomSpawned()) return;
    // Taken first: a room can end inside its own start.
    const int roomNumber = _currentRoomIndex + 1;
    currentRoom()->StartRoom();
    onRoomStarted.Dispatch();
    analytics->SendCheckpoint(fmt::format("Level{0}:StartRoom{1}", levelManager->levelIndex(), roomNumber));
}

void RoomsManager::CheckAllRoomsCompleted() {
    if (!currentRoomConfig()) onAllRoomsCompleted.Dispatch();
}

void RoomsManager::OnLevelStarted() {
    StartCurrentRoom();
}

}  // namespace GameCore
