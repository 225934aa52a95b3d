/*
 * Turns SDL's mouse, touch and key events into calls on the run's Input. Mouse and finger
 * positions both become fractions of the window and pass through Window::ToGameArea, so they reach
 * Input in the same pixels. The held left button and the held keys are remembered between events,
 * because a motion or a release can only be judged by what is still down.
 */
#include "engine/device/Controls.h"

#include <SDL.h>

#include "engine/device/Window.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

// Cannot clash with a real finger, since HandleFinger masks its ids to zero or above.
constexpr int MouseFinger = -1;

/// By place on the keyboard, so that WASD is the same shape in every layout.
struct KeyBinding {
    Key key;
    SDL_Scancode letter;
    SDL_Scancode arrow;
};

constexpr std::array KeyBindings{
    KeyBinding{Key::Left, SDL_SCANCODE_A, SDL_SCANCODE_LEFT},
    KeyBinding{Key::Right, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT},
    KeyBinding{Key::Up, SDL_SCANCODE_W, SDL_SCANCODE_UP},
    KeyBinding{Key::Down, SDL_SCANCODE_S, SDL_SCANCODE_DOWN},
};

}  // namespace

void Controls::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return HandleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
        default: return;
    }
}

void Controls::HandleMouse(const SDL_Event& event) {
    const auto place = [this](const auto& mouse) {
        // Mouse events come in points, not pixels, so they are divided by the size in points: x
        // 270 in a window 540 points wide gives 0.5 at any pixel density.
        return _window.ToGameArea(Vec2(mouse.x, mouse.y) / Vec2(_window.SizeInPoints()));
    };
    Input& input = Run::Get<Input>();
    // SDL repeats each touch as a mouse event.
    if (event.type == SDL_MOUSEMOTION) {
        // Motion without the left button held is dropped, so hovering never looks like a touch.
        if (_mouseIsDown && event.motion.which != SDL_TOUCH_MOUSEID) input.TouchMove(MouseFinger, place(event.motion));
    } else if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        _mouseIsDown = event.type == SDL_MOUSEBUTTONDOWN;
        if (_mouseIsDown) {
            input.TouchDown(MouseFinger, place(event.button));
        } else {
            input.TouchUp(MouseFinger, place(event.button));
        }
    }
}

void Controls::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Fingers on a touchpad are not on the screen, and reach us as the mouse.
    if (touch.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger id is 64 bits wide. Keeping the low 31 bits makes it fit an int and never
    // negative.
    const auto finger = static_cast<int>(touch.fingerId & std::numeric_limits<int>::max());
    const Vec2 place = _window.ToGameArea({touch.x, touch.y});
    Input& input = Run::Get<Input>();
    if (event.type == SDL_FINGERDOWN) input.TouchDown(finger, place);
    if (event.type == SDL_FINGERMOTION) input.TouchMove(finger, place);
    if (event.type == SDL_FINGERUP) input.TouchUp(finger, place);
}

void Controls::HandleKey(int scancode, bool down) {
    if (down) {
        _keysDown.insert(scancode);
    } else {
        _keysDown.erase(scancode);
    }
    // Both keys of a direction are looked up again after the change, so letting go of A while the
    // left arrow is still held keeps Key::Left down. A repeated key-down finds its scancode
    // already in the set and changes nothing.
    for (const auto& [key, letter, arrow] : KeyBindings) {
        Run::Get<Input>().SetKey(key, _keysDown.contains(letter) || _keysDown.contains(arrow));
    }
}

}  // namespace Engine
