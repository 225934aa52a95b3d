#pragma once

#include "engine/render/VirtualCamera.h"
#include "game/passage/BetweenRoomsFx.h"

namespace GameCore {

/// Holds the character while the camera pans to the finished room's door and the door opens.
class RoomOpenDoorFx : public BetweenRoomsFx {
public:
    void Describe(Fields& fields) override;

protected:
    void OnRoomReadyToLeave() override;

private:
    void LookAt(Ref<SceneObject> door);

    Ref<VirtualCamera> _doorCam;
    float _delayOpen = 0;
    float _delayTurnOffCam = 0;
    float _delayEnd = 0;
    Injected<PlayerView> playerView{this};
};

}  // namespace GameCore
