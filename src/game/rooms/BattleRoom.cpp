/*
 * Runs a room whose battle can start in three ways: after an effect variant is picked, when the
 * player enters a start zone, or at once. Unlocking shows the object that the chosen way needs,
 * and starting the room hands the battle its data and subscribes to that object's signal. The
 * battle's completion then ends the room.
 */
#include "game/rooms/BattleRoom.h"

#include "framework/configs/Tuning.h"
#include "game/battle/BattleConfig.h"
#include "game/battle/BattleLocation.h"
#include "game/battle/BattleManager.h"
#include "game/roomeffects/RoomEffectsConfig.h"
#include "game/roomeffects/SelectRoomEffectsView.h"
#include "game/rooms/StartBattleZoneView.h"

namespace GameCore {

REGISTER_TYPE(BattleRoomConfig);
REGISTER_TYPE(BattleRoom);

void BattleRoomConfig::Describe(Fields& fields) {
    RoomConfig::Describe(fields);
    fields.Required("battleConfig", battleConfig);
    fields.Optional("roomEffectsConfig", roomEffectsConfig);
    fields.Optional("startByZone", startByZone);
    fields.Optional("selectUpgrades", selectUpgrades);
    fields.Optional("scReward", scReward).Within(0, Tuning::LargestPayment);
    fields.Optional("hcReward", hcReward).Within(0, Tuning::LargestPayment);
}

void BattleRoom::Describe(Fields& fields) {
    RoomView::Describe(fields);
    fields.Required("battleLocation", _battleLocation);
    fields.Required("selectRoomEffectsView", _selectRoomEffectsView);
    fields.Required("startBattleZoneView", _startBattleZoneView);
}

void BattleRoom::CheckConfig(const RoomConfig& config, const Checker& check) const {
    RequireKind<BattleRoomConfig>(config, check);
}

// Both starters begin hidden; OnUnlockRoom brings back at most one of them.
void BattleRoom::OnInject() {
    _selectRoomEffectsView->GetObject()->SetActive(false);
    _startBattleZoneView->GetObject()->SetActive(false);
}

void BattleRoom::SetRoomConfig(Ref<RoomConfig> config) {
    // Goes first, since the lines below read the config back from the room instead of using the
    // argument.
    RoomView::SetRoomConfig(config);
    if (!battleRoomConfig()) return;
    _battleConfig = battleRoomConfig()->battleConfig;
    _roomEffectsConfig = battleRoomConfig()->roomEffectsConfig;
}

void BattleRoom::OnUnlockRoom() {
    // Effects win over the zone: with both set in the config, only the effects stand appears.
    // OnStartRoom tests in the same order, and the two have to agree, or the room would wait for a
    // signal from a hidden object.
    if (_roomEffectsConfig) {
        _selectRoomEffectsView->SetData(_roomEffectsConfig);
        _selectRoomEffectsView->GetObject()->SetActive(true);
    } else if (battleRoomConfig()->startByZone) {
        _startBattleZoneView->GetObject()->SetActive(true);
    }
}

void BattleRoom::OnStartRoom() {
    // Data and the completion listener are set before any start, because the last branch below
    // starts the battle within this same call.
    battleManager->SetBattleData(_battleConfig, _battleLocation);
    battleManager->completed.Once(this, &RoomView::EndRoom);
    if (_roomEffectsConfig) {
        _selectRoomEffectsView->onSelectedEffects.Once(this, &BattleRoom::StartBattle);
    } else if (battleRoomConfig()->startByZone) {
        _startBattleZoneView->onPlayerEntered.Once(this, &BattleRoom::StartBattle);
    } else {
        StartBattle();
    }
}

void BattleRoom::StartBattle() {
    // The manager starts first, so listeners of onBattleStarted run after its StartBattle has been
    // called.
    battleManager->StartBattle();
    onBattleStarted.Dispatch();
}

}  // namespace GameCore
