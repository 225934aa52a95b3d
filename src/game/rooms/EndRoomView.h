#pragma once

#include "game/character/PlayerTriggerView.h"

namespace GameCore {

class RoomView;

/// A zone that ends its room when the character walks in.
class EndRoomView : public PlayerTriggerView {
protected:
    void OnPlayerEnter() override;

private:
    InParents<RoomView> _room{this};
};

}  // namespace GameCore
