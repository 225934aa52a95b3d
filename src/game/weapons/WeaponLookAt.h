#pragma once

#include "game/Game.h"

namespace GameCore {

/// Tilts a piece of a weapon up or down toward a target.
class WeaponLookAt : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    Ref<SceneObject> _lookAtTarget;
    float _lookAtSpeed = 0;
};

}  // namespace GameCore
