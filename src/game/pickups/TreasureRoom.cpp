/*
 * Ties a treasure room's end to its chest: the chest takes its gem amount from the room's config,
 * and its onChestOpened signal, sent after the closing delay, ends the room.
 */
#include "game/pickups/TreasureRoom.h"

#include "framework/configs/Tuning.h"
#include "game/pickups/TreasureChestView.h"

namespace GameCore {

REGISTER_TYPE(TreasureRoomConfig);
REGISTER_TYPE(TreasureRoom);

void TreasureRoomConfig::Describe(Fields& fields) {
    RoomConfig::Describe(fields);
    fields.Required("hcAmount", hcAmount).Within(0, Tuning::LargestPayment);
}

void TreasureRoom::Describe(Fields& fields) {
    RoomView::Describe(fields);
    fields.Required("treasureChestView", _treasureChestView);
}

void TreasureRoom::CheckConfig(const RoomConfig& config, const Checker& check) const {
    // The chest reads hcAmount through the cast config without a null test, so the kind is
    // required here.
    RequireKind<TreasureRoomConfig>(config, check);
}

Listeners TreasureRoom::GetListeners() {
    return {_treasureChestView->onChestOpened.Once(this, &TreasureRoom::EndRoomUnlessEnded)};
}

}  // namespace GameCore
