#pragma once

#include "framework/widgets/ButtonListener.h"
#include "game/Game.h"

namespace GameCore {

class LevelManager;

/// A button that completes the level at once.
class CompleteLevelCheat : public ButtonListener {
public:
    void OnClick() override;

private:
    InjectedIfBound<LevelManager> levelManager{this};
};

/// A button that fails the level at once.
class FailLevelCheat : public ButtonListener {
public:
    void OnClick() override;

private:
    InjectedIfBound<LevelManager> levelManager{this};
};

}  // namespace GameCore
