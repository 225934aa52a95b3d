/*
 * From the start of a battle to its end, a routine wakes once a second and measures where each
 * spawned enemy is relative to the current room. Those beyond the room's half size are handed to a
 * point of the battle location. The routine has no end of its own and runs until it is stopped.
 */
#include "game/enemies/EnemiesInRoomPositionHandler.h"

#include "game/battle/BattleLocation.h"
#include "game/enemies/EnemySpawner.h"
#include "game/rooms/RoomSpawnPresetView.h"
#include "game/rooms/RoomView.h"
#include "game/rooms/RoomsManager.h"

namespace GameCore {

REGISTER_TYPE(EnemiesInRoomPositionHandler);

namespace {
constexpr float CheckSeconds = 1;
}  // namespace

void EnemiesInRoomPositionHandler::Describe(Fields& fields) {
    fields.Required("enemySpawner", _enemySpawner);
}

void EnemiesInRoomPositionHandler::OnBattleStarted() {
    _checkRoutine.Stop();
    _checkRoutine = StartRoutine(KeepEnemiesInside());
}

Routine EnemiesInRoomPositionHandler::KeepEnemiesInside() {
    // The size is read once for the battle, while the room's position and rotation are read anew
    // at each check.
    const Vec3 halfSize = roomsManager->currentRoom()->spawnPresetView()->roomHalfSize();
    while (true) {
        co_await WaitSeconds(CheckSeconds);
        BringBackStrays(halfSize);
    }
}

void EnemiesInRoomPositionHandler::BringBackStrays(const Vec3& halfSize) {
    // Measured along the room's own axes, because the location may be turning.
    const SceneObject& room = *roomsManager->currentRoom()->GetObject();
    // For a unit quaternion the conjugate is the inverse, so this turns a world offset into the
    // room's axes.
    const Quat intoRoom = glm::conjugate(room.Rotation());
    for (const Ref<Enemy>& enemy : _enemySpawner->spawnedEnemy()) {
        const Vec3 offset = intoRoom * (enemy->GetObject()->Position() - room.Position());
        // Height is left out, so an enemy above or below the floor still counts as inside, as does
        // one exactly on the edge.
        const bool isInside = std::abs(offset.x) <= halfSize.x && std::abs(offset.z) <= halfSize.z;
        if (!isInside) battleManager->battleLocation()->GetPoint()->AddEnemy(enemy);
    }
}

}  // namespace GameCore
