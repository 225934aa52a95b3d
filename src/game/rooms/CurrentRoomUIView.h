#pragma once

#include "engine/ui/Text.h"
#include "game/Game.h"

namespace GameCore {

class LevelManager;
class RoomsManager;

/// Shows the current room's title and its place in the level on the HUD.
class CurrentRoomUIView : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void ValidateText();

protected:
    void OnInjectComplete() override { ValidateText(); }
    Listeners GetListeners() override;

private:
    Ref<Text> _roomNameText;
    /// Without a label of its own, the place follows the title, however long that is.
    Ref<Text> _roomIndexText;
    Injected<RoomsManager> roomsManager{this};
    Injected<LevelManager> levelManager{this};
};

}  // namespace GameCore
