#pragma once

#include "game/Game.h"

namespace Vormex {
class IAnalytics;
}

namespace GameCore {

class LevelManager;
class SimpleJoystickDynamicHandler;

/// Starts the level on the first move of the joystick after the loading screen has gone.
class LevelStartManager : public InjectableMono {
public:
    bool levelStarted() const { return _levelStarted; }

    TheSignal<> onLevelStarted;

protected:
    void OnInjectComplete() override;

private:
    void OnMove();
    void StartLevel();

    Injected<LevelManager> levelManager{this};
    Injected<SimpleJoystickDynamicHandler> movementHandler{this};
    Injected<IAnalytics> analytics{this};
    bool _levelStarted = false;
};

}  // namespace GameCore
