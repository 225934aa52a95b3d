#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// Kills every tween of the game when it is destroyed.
class TweenKiller : public Component {
protected:
    void OnDestroy() override;
};

/// Kills every tween of the game at the first scene unload after its first frame.
class KillTweensHandler : public Component {
protected:
    void OnFirstFrame() override;
};

}  // namespace Vormex
