#pragma once

#include "engine/storage/SaveNode.h"
#include "framework/pools/Pool.h"
#include "game/Game.h"

namespace Vormex {
class AnimationApplier;
}

namespace GameCore {

class LevelManager;
class PlayerView;
class RoomView;
class RoomsManager;

/// The marker of an earlier death.
class DeathPlaceItem : public Component, public IPoolItem<DeathPlaceItem> {
public:
    void Describe(Fields& fields) override;
    /// Gives the marker one of its poses.
    void SetRandomAnim();

private:
    Ref<AnimationApplier> _animationApplier;
    Vec2Int _minMaxRange{0};
};

/// Remembers where the character died until a level is completed, and marks those places in the replay.
class DeathPlacesManager : public InjectableMono {
public:
    struct DeathPlaceData {
        void Persist(SaveNode node);

        int roomIndex = 0;
        /// In the room's own frame.
        Vec3 position{0};
    };

    static constexpr auto DEATH_PLACES_KEY = "PlayerDeathPlaces";

    void Describe(Fields& fields) override;

    void LoadDeathPlaces();
    void SaveDeathPlaces() const;
    void SpawnOnDeathPlaces();
    void SpawnForRoom(Ref<RoomView> roomView);
    void OnPlayerDied();
    void OnLevelCompleted();
    void ClearDeathPlaces();

protected:
    void OnInjectComplete() override;
    Listeners GetListeners() override;

private:
    MonoPool<DeathPlaceItem> _deathPlacesPool;
    Injected<PlayerView> playerView{this};
    Injected<LevelManager> levelManager{this};
    Injected<RoomsManager> roomsManager{this};
    std::vector<DeathPlaceData> _deathPlaces;
};

}  // namespace GameCore
