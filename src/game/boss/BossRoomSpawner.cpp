/*
 * Runs a coroutine that calls the subclass's Spawn at intervals while a battle lasts. The battle's
 * start launches it, and the room's end or the player's death stops it through the virtual
 * StopSpawning. The first delay comes once, and after that NextWait decides each pause.
 */
#include "game/boss/BossRoomSpawner.h"

#include "framework/configs/Tuning.h"
#include "framework/helpers/ArrayExtensions.h"
#include "game/Wiring.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/rooms/BattleRoom.h"

namespace GameCore {

void BossRoomSpawner::Describe(Fields& fields) {
    fields.Required("firstDelay", _firstDelay).Within(0, Tuning::LongestWait);
    // The lower bound keeps the endless loop from spawning without a pause.
    fields.Required("interval", _interval).Within(0.1, Tuning::LongestWait);
}

void BossRoomSpawner::Check(const Checker& check) {
    CheckFound(check, _room);
}

Ref<SceneObject> BossRoomSpawner::FarthestFromPlayer(const std::vector<Ref<SceneObject>>& points) const {
    const Vec3 player = playerView->GetObject()->Position();
    return ArrayExtensions::MaxItem(points, [&](const auto& point) { return Distance(point->Position(), player); });
}

Listeners BossRoomSpawner::GetListeners() {
    return {_room->onBattleStarted.On(this, &BossRoomSpawner::StartSpawning),
            _room->onRoomEnded.On(this, &BossRoomSpawner::StopSpawning),
            playerView->healthModule()->onDie.On(this, &BossRoomSpawner::StopSpawning)};
}

void BossRoomSpawner::StartSpawning() {
    // A battle without enemies ends its room before the room can announce it.
    if (!_room->isEnded() && !_spawnRoutine.IsRunning()) _spawnRoutine = StartRoutine(KeepSpawning());
}

Routine BossRoomSpawner::KeepSpawning() {
    co_await WaitSeconds(_firstDelay);
    while (true) {
        Spawn();
        // A change to NextWait's value takes effect from the next wait, since a wait already begun
        // runs its full length.
        co_await WaitSeconds(NextWait());
    }
}

}  // namespace GameCore
