#include "game/level/DeathPlacesManager.h"

#include "engine/storage/SaveFiles.h"
#include "framework/animation/AnimationApplier.h"
#include "framework/saves/SavePaths.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/level/LevelManager.h"
#include "game/rooms/RoomsManager.h"

namespace GameCore {
namespace {

std::string SaveFile() {
    return SavePaths::crossLevelFolder + "DeathPlaces.save";
}

/// The places kept of the level being played; older ones are forgotten first. A player who is stuck on a level dies
/// there a few dozen times before it falls, and each room of ten then shows a handful of markers: more would hide the
/// floor, and each is a figure with an animator of its own that plays every frame. A hundred places store in about 7
/// KB, far from the 1 MB that the reader takes; unbounded, 18,000 of them made every frame of play a crawl.
constexpr std::size_t MostPlaces = 100;

void KeepTheLatest(std::vector<DeathPlacesManager::DeathPlaceData>& places) {
    if (places.size() > MostPlaces) places.erase(places.begin(), places.end() - MostPlaces);
}

}  // namespace

REGISTER_TYPE(DeathPlaceItem);
REGISTER_TYPE(DeathPlacesManager);

void DeathPlaceItem::Describe(Fields& fields) {
    fields.Required("animationApplier", _animationApplier);
    fields.Required("minMaxRange", _minMaxRange);
}

void DeathPlaceItem::SetRandomAnim() {
    const auto [min, max] = std::minmax(_minMaxRange.x, _minMaxRange.y);
    _animationApplier->ApplyFloat(static_cast<float>(Random::Range(min, ToInt(max + 1.0))));
}

void DeathPlacesManager::DeathPlaceData::Persist(SaveNode node) {
    // No level has this many rooms, and no room reaches this far from its middle.
    constexpr int MostRooms = 1000;
    constexpr float Farthest = 1000;
    node.Field("roomIndex", roomIndex, {0, MostRooms});
    node.Field("position", position, {-Farthest, Farthest});
}

void DeathPlacesManager::Describe(Fields& fields) {
    fields.Required("deathPlacesPool", _deathPlacesPool);
}

void DeathPlacesManager::OnInjectComplete() {
    LoadDeathPlaces();
    SpawnOnDeathPlaces();
}

Listeners DeathPlacesManager::GetListeners() {
    return {playerView->healthModule()->onDie.On(this, &DeathPlacesManager::OnPlayerDied),
            levelManager->onLevelCompleted.On(this, &DeathPlacesManager::OnLevelCompleted),
            roomsManager->onRoomSpawned.On(this, &DeathPlacesManager::SpawnForRoom)};
}

void DeathPlacesManager::LoadDeathPlaces() {
    _deathPlaces = Run::Get<SaveFiles>().Load(DEATH_PLACES_KEY, SaveFile(), std::vector<DeathPlaceData>());
    // A file of older builds may hold many more.
    KeepTheLatest(_deathPlaces);
}

void DeathPlacesManager::SaveDeathPlaces() const {
    Run::Get<SaveFiles>().Save(DEATH_PLACES_KEY, SaveFile(), _deathPlaces);
}

void DeathPlacesManager::SpawnOnDeathPlaces() {
    for (const Ref<RoomView>& room : roomsManager->rooms()) SpawnForRoom(room);
}

void DeathPlacesManager::SpawnForRoom(Ref<RoomView> roomView) {
    const auto& rooms = roomsManager->rooms();
    const auto roomIndex = std::ranges::find(rooms, roomView) - rooms.begin();
    for (const DeathPlaceData& place : _deathPlaces) {
        if (place.roomIndex != roomIndex) continue;
        const Ref<DeathPlaceItem> marker = _deathPlacesPool.Get();
        marker->GetObject()->SetParent(roomView->GetObject());
        marker->GetObject()->SetLocalPosition(place.position);
        marker->GetObject()->SetLocalRotation(Euler({0, Random::Range(0, 360), 0}));
        marker->SetRandomAnim();
    }
}

void DeathPlacesManager::OnPlayerDied() {
    if (!playerView || !roomsManager) return;
    const SceneObject& room = *roomsManager->currentRoom()->GetObject();
    _deathPlaces.push_back(
        {roomsManager->currentRoomIndex(), room.InverseTransformPoint(playerView->GetObject()->Position())});
    KeepTheLatest(_deathPlaces);
    SaveDeathPlaces();
}

void DeathPlacesManager::OnLevelCompleted() {
    ClearDeathPlaces();
}

void DeathPlacesManager::ClearDeathPlaces() {
    _deathPlaces.clear();
    SaveDeathPlaces();
}

}  // namespace GameCore
