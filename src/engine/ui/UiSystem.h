#pragma once

#include <vector>

#include "engine/ui/TouchRouter.h"

namespace Engine {

class Canvas;
class Joystick;
class LayoutGroup;
class WorldText;

/// Runs the UI's share of a frame: touches at its start, layout at its end.
class UiSystem {
public:
    UiSystem();

    // Each of these is listed for as long as it is enabled.
    std::vector<Ref<Canvas>> screenCanvases;
    std::vector<Ref<Canvas>> worldCanvases;
    std::vector<Ref<WorldText>> worldTexts;
    std::vector<Ref<LayoutGroup>> layouts;
    std::vector<Ref<Joystick>> joysticks;

private:
    void FollowScreen();

    TouchRouter _router;
    Vec2 _screenSize = Screen::Size();
};

}  // namespace Engine
