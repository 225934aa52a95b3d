#pragma once

#include "framework/configs/DataConfig.h"
#include "game/rooms/RoomType.h"

namespace GameCore {

class RoomView;

/// The data of one room of a level; each kind of room has a subclass with its own.
class RoomConfig : public DataConfig {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    std::string roomTitle;
    Ref<RoomView> roomTemplate;
    /// "roomType" in data, where "type" names the class.
    RoomType type = RoomType::Default;
    /// Shown off by the camera when it is placed during play.
    bool specialRoom = false;
};

/// A level's rooms in play order.
class RoomsGroupConfig : public GroupDataConfig<RoomConfig> {
public:
    void Check(const Checker& check) override;
};

}  // namespace GameCore
