#pragma once

#include "game/passage/BetweenRoomsFx.h"

namespace GameCore {

/// Turns the location whenever a room is left, so that the next room lies the way the last one did.
class RotateLocationFx : public BetweenRoomsFx {
public:
    void Describe(Fields& fields) override;

protected:
    void OnRoomLeaved() override;

private:
    Ref<SceneObject> _rotateLocation;
    Vec3 _rotateAngle{0};
    float _rotateTime = 0;
};

}  // namespace GameCore
