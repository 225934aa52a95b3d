#pragma once

#include <set>

union SDL_Event;

namespace Engine {

class Window;

/// Feeds a window's touches, mouse and keys to the run's Input. The mouse is one more finger.
class Controls {
public:
    explicit Controls(const Window& window) : _window(window) {}

    void Handle(const SDL_Event& event);

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(int scancode, bool down);

    const Window& _window;
    bool _mouseIsDown = false;
    std::set<int> _keysDown;
};

}  // namespace Engine
