#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/Game.h"

namespace GameCore {

class SimpleJoystickDynamicHandler;

/// Shows how to use the stick, and fades away for good at the first move.
class MoveHint : public InjectableMono {
public:
    void Check(const Checker& check) override;

protected:
    void OnInjectComplete() override;

private:
    void FadeAway();

    Injected<SimpleJoystickDynamicHandler> movementHandler{this};
    OnSelf<CanvasGroup> _canvasGroup{this};
};

}  // namespace GameCore
