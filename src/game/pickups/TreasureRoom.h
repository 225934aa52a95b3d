#pragma once

#include "game/rooms/RoomView.h"

namespace GameCore {

class TreasureChestView;

/// Says how many gems a treasure room's chest holds.
class TreasureRoomConfig : public RoomConfig {
public:
    void Describe(Fields& fields) override;

    int hcAmount = 0;
};

/// A room that ends when its chest has been opened.
class TreasureRoom : public RoomView {
public:
    void Describe(Fields& fields) override;
    void CheckConfig(const RoomConfig& config, const Checker& check) const override;

    Ref<TreasureRoomConfig> treasureRoomConfig() const { return roomConfig().As<TreasureRoomConfig>(); }

protected:
    Listeners GetListeners() override;

private:
    Ref<TreasureChestView> _treasureChestView;
};

}  // namespace GameCore
