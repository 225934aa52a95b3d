#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/Game.h"

namespace GameCore {

class LevelManager;
class LevelStartManager;

/// Fades its object in, or out, when the level starts: the change from the menu to the HUD.
class LevelStartUIValidator : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnInject() override;

private:
    void OnLevelStarted();

    bool _showOnLevelStart = true;
    /// Keeps it from a new player until a first level has ended.
    bool _hideIfFtue = false;
    Injected<LevelStartManager> levelStartManager{this};
    Injected<LevelManager> levelManager{this};
    OnSelf<CanvasGroup> _canvasGroup{this};
};

}  // namespace GameCore
