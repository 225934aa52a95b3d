#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

/// The machine lacks something that the game cannot do without; the text is one sentence for the player.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A rectangle of whole pixels, from the bottom left.
struct PixelArea {
    Vec2Int corner{};
    Vec2Int size{};
};

/// The largest centred part of a window that is from 9:21 to 3:4 in shape.
PixelArea GameAreaIn(Vec2Int windowSize);

/// Something to draw on with OpenGL ES 3.0. There is one at a time. Opening it may throw a DeviceError.
class Window {
public:
    /// A resizable portrait window that fits the screen.
    explicit Window(const std::string& title);
    /// A picture of that many pixels that nobody sees, which needs no display.
    explicit Window(Vec2Int offscreenSize);
    ~Window();

    /// In pixels.
    Vec2Int Size() const;
    PixelArea GameArea() const { return GameAreaIn(Size()); }
    /// Turns a point of the window (0 to 1, from the top left) into pixels from the game area's bottom left.
    Vec2 ToGameArea(Vec2 fraction) const;
    /// The size in the units that mouse positions come in.
    Vec2Int SizeInPoints() const;
    /// Shows what was drawn.
    void Present() const;

private:
    /// Keeps the video system running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Open(const std::string& title, Vec2Int size, unsigned flags);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
};

}  // namespace Engine
