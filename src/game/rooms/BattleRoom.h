#pragma once

#include "game/rooms/RoomView.h"

namespace GameCore {

class BattleConfig;
class BattleLocation;
class BattleManager;
class RoomEffectsConfig;
class SelectRoomEffectsView;
class StartBattleZoneView;

/// A battle room's waves, how they start and what they pay.
class BattleRoomConfig : public RoomConfig {
public:
    void Describe(Fields& fields) override;

    Ref<BattleConfig> battleConfig;
    /// With these, the battle starts when a variant has been picked.
    Ref<RoomEffectsConfig> roomEffectsConfig;
    bool startByZone = false;
    bool selectUpgrades = false;
    int scReward = 0;
    int hcReward = 1;
};

/// A room that ends when its battle is won. The battle starts with the room, from the start zone, or after a room
/// effect is picked.
class BattleRoom : public RoomView {
public:
    void Describe(Fields& fields) override;
    void CheckConfig(const RoomConfig& config, const Checker& check) const override;

    Ref<BattleRoomConfig> battleRoomConfig() const { return roomConfig().As<BattleRoomConfig>(); }

    void SetRoomConfig(Ref<RoomConfig> config) override;
    void StartBattle();

    TheSignal<> onBattleStarted;

protected:
    void OnInject() override;
    void OnUnlockRoom() override;
    void OnStartRoom() override;

private:
    Ref<BattleLocation> _battleLocation;
    Ref<SelectRoomEffectsView> _selectRoomEffectsView;
    Ref<StartBattleZoneView> _startBattleZoneView;
    Injected<BattleManager> battleManager{this};
    Ref<BattleConfig> _battleConfig;
    Ref<RoomEffectsConfig> _roomEffectsConfig;
};

}  // namespace GameCore
