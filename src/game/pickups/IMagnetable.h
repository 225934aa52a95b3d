#pragma once

#include "game/Game.h"

namespace GameCore {

/// Something that the character's magnet can pull in.
class IMagnetable {
public:
    virtual ~IMagnetable() = default;

    virtual Ref<SceneObject> itemGO() const = 0;
    virtual void OnMagnetingStarted() = 0;
};

}  // namespace GameCore
