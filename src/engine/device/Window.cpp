/*
 * Opens a visible or hidden window with an OpenGL ES 3.0 context, and works out the centred part
 * of it that the game uses. The video system must run before the window is made, and the window
 * must exist before its context. The members are declared in that order, so they are torn down in
 * reverse.
 */
#include "engine/device/Window.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr Vec2Int PreferredSize{540, 960};
constexpr Vec2Int SmallestSize{180, 320};
constexpr double NarrowestShape = 9.0 / 21;
constexpr double WidestShape = 3.0 / 4;
/// Leaves room for the title bar.
constexpr float ShareOfScreenHeight = 0.92f;

Vec2Int SizeThatFitsTheScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return PreferredSize;
    // A usable screen of 1366 by 720 leaves 662.4 of height, a scale of 0.69, and so a window of
    // 372 by 662. The scale stops at 1, and SmallestSize wins on tiny screens.
    const Vec2 room = Vec2(screen.w, screen.h * ShareOfScreenHeight) / Vec2(PreferredSize);
    return glm::max(Vec2Int(Vec2(PreferredSize) * std::min({room.x, room.y, 1.0f})), SmallestSize);
}

/// Without a display SDL falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint was asked for, so it is no fallback; this lets the offscreen
    // window through.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

PixelArea GameAreaIn(Vec2Int windowSize) {
    // Each side is limited by the other. A window of 1000 by 800 allows a width of 600, giving 600
    // by 800 at corner (200, 0); one of 300 by 900 allows a height of 700, giving 300 by 700 at
    // corner (0, 100).
    const Vec2Int largest{RoundToInt(windowSize.y * WidestShape), RoundToInt(windowSize.x / NarrowestShape)};
    // At least one pixel each way, even for a window of size zero.
    const Vec2Int size = glm::max(glm::min(windowSize, largest), 1);
    return {(windowSize - size) / 2, size};
}

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        // Override priority beats the environment variable, and keeps the ordinary hint set
        // further down from replacing this one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
#ifdef __LINUX__
    // Wayland cannot work without this folder, and its library complains aloud when tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    // The order matters: the driver has a name only once the video system has started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOnNoDisplay()) {
        // The destructor does not run when the constructor throws, so the video system is stopped
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DeviceError("The game needs a display to open its window on, and found none.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title) : _video(false) {
    Open(title, SizeThatFitsTheScreen(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
    // Acts on the current context, so it has to follow Open.
    SDL_GL_SetSwapInterval(1);
}

Window::Window(Vec2Int offscreenSize) : _video(true) {
    Open({}, offscreenSize, SDL_WINDOW_HIDDEN);
}

Window::~Window() = default;

void Window::Open(const std::string& title, Vec2Int size, unsigned flags) {
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The scene is drawn into a target with depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow};
    if (_window) _context = {SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext};
    // Also true when the window itself failed, since no context was tried then.
    if (!_context) {
        throw DeviceError(fmt::format("The game needs OpenGL ES 3.0, which this machine lacks ({}).", SDL_GetError()));
    }
}

Vec2Int Window::Size() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

Vec2Int Window::SizeInPoints() const {
    Vec2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToGameArea(Vec2 fraction) const {
    // In a window of 1000 by 800, the fraction (0.5, 0.25) is pixel (500, 600) from the bottom,
    // and (300, 600) in the game area. Points in the side bars come out negative or beyond the
    // area's size.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Size()) - Vec2(GameArea().corner);
}

void Window::Present() const {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace Engine
