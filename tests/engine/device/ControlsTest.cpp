/*
 * Feeds hand-made SDL events to Controls and reads the result from the run's Input after a frame.
 * The window is wider than the game's area, so positions must be shifted as well as flipped.
 */
#include "engine/device/Controls.h"

#include <SDL2/SDL_events.h>

#include "engine/device/Window.h"
#include "engine/input/Input.h"
#include "tests/support/RunTest.h"

namespace Testing {
namespace {

class ControlsTest : public RunTest {
protected:
    /// The game's area is 300 wide, between bars of 150.
    Window window{Vec2Int(600, 400)};
    // Declared after the window because members are built in order and this one takes the window.
    Controls controls{window};
};

TEST_F(ControlsTest, MouseAndFingersArriveInTheGamesAreaAndATouchIsNotRepeatedAsAClick) {
    controls.Handle({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 10}});
    controls.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 300, .y = 100}});
    // SDL gives finger positions as fractions of the window: 0.25 * 600 = 150 is the area's left
    // edge, and y = 1 is the bottom, hence (0, 0). The click gives 300 - 150 = 150 and 400 - 100 =
    // 300.
    controls.Handle({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .x = 0.25f, .y = 1}});
    // SDL marks mouse events it makes from touches with this id. Counting this one would give
    // three touches.
    controls.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    Frames();
    const auto touches = Run::Get<Input>().Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].position, Vec2(150, 300));
    EXPECT_EQ(touches[1].position, Vec2(0, 0));
    EXPECT_NE(touches[0].finger, touches[1].finger);
}

TEST_F(ControlsTest, ADirectionIsHeldWhileEitherOfItsKeysIs) {
    controls.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_A}}});
    controls.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_LEFT}}});
    // Left is still down, so the axis must stay at -1.
    controls.Handle({.key = {.type = SDL_KEYUP, .keysym = {SDL_SCANCODE_A}}});
    Frames();
    EXPECT_EQ(Run::Get<Input>().Axis("Horizontal"), -1);
}

}  // namespace
}  // namespace Testing
