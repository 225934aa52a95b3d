#pragma once

#include <optional>

#include "game/rooms/RoomConfig.h"

namespace Vormex {
class IHapticService;
class ParticleItem;
class ParticlePool;
class SoundPool;
}  // namespace Vormex

namespace GameCore {

class LevelStartManager;
class RoomSpawnPresetView;

/// A decoration of a room that pops in while the room is shown off.
class RoomScalableItemView : public Component {
public:
    /// The effect may be empty.
    void Show(Ref<ParticleItem> effect);
};

/// A room on its way from locked over started and ended to left. By itself it ends through an EndRoomView inside it.
class RoomView : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;
    /// Refuses, at start, a config with which this room template could not be played.
    virtual void CheckConfig(const RoomConfig& config, const Checker& check) const;

    bool isUnlocked() const { return _isUnlocked; }
    bool isStarted() const { return _isStarted; }
    bool isEnded() const { return _isEnded; }
    float delayOpenDoor() const { return _delayOpenDoor; }
    Ref<RoomConfig> roomConfig() const { return _roomConfig; }
    Ref<RoomSpawnPresetView> spawnPresetView() const { return _spawnPresetView; }
    Ref<RoomTypeSender> roomTypeSender() const { return _roomTypeSender; }
    const std::vector<Ref<RoomScalableItemView>>& roomItems();

    virtual void SetRoomConfig(Ref<RoomConfig> config);
    /// Binds the room to the slot it stands in.
    void SpawnPreset(Ref<RoomSpawnPresetView> preset);
    void UnlockRoom();
    void LockRoom();
    void StartRoom();
    void EndRoom();
    void OnRoomReadyToLeave();
    void OnRoomLeaved();

    /// Either pool may be empty.
    void ShowRoomItems(Ref<ParticlePool> particlePool, Ref<SoundPool> soundPool);
    void HideRoomItemsInternal();

    TheSignal<> onRoomLocked;
    TheSignal<> onRoomUnlocked;
    TheSignal<> onRoomStarted;
    TheSignal<> onRoomEnded;
    TheSignal<> onRoomReadyToLeave;
    TheSignal<> onRoomLeaved;

protected:
    virtual void OnLockRoom() {}
    virtual void OnUnlockRoom() {}
    virtual void OnStartRoom() {}
    virtual void OnEndRoom() {}

    void EndRoomUnlessEnded();

    /// For CheckConfig: the config as the kind this room reads.
    template <class Config>
    static const Config& RequireKind(const RoomConfig& config, const Checker& check) {
        const auto* ofKind = dynamic_cast<const Config*>(&config);
        check.That(ofKind != nullptr, fmt::format("this room template needs a {}", TypeName<Config>));
        return *ofKind;
    }

private:
    Routine PopItemsIn(Ref<ParticlePool> particlePool, Ref<SoundPool> soundPool);

    bool _unlockedFromStart = false;
    float _roomItemsAppearInterval = 0.1f;
    Ref<RoomTypeSender> _roomTypeSender;
    float _delayOpenDoor = 0.5f;
    bool _readyToLeaveOnEndRoom = true;
    std::optional<std::vector<Ref<RoomScalableItemView>>> _roomItems;
    Injected<LevelStartManager> levelStartManager{this};
    InjectedIfBound<IHapticService> hapticService{this};
    bool _isUnlocked = false;
    bool _isStarted = false;
    bool _isEnded = false;
    Ref<RoomConfig> _roomConfig;
    Ref<RoomSpawnPresetView> _spawnPresetView;
};

}  // namespace GameCore
