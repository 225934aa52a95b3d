#pragma once

#include "game/Game.h"

namespace Engine {
class Text;
}

namespace GameCore {

class LevelManager;

/// The number of the level about to be played, and how far off the secret mode is.
class CurrentLevelMenuView : public InjectableMono {
public:
    void Describe(Fields& fields) override;

protected:
    void OnInjectComplete() override;

private:
    void UpdateTexts();

    Ref<Text> _levelText;
    Ref<Text> _levelHintText;
    int _secretModeIndex = 10;
    Injected<LevelManager> levelManager{this};
};

}  // namespace GameCore
