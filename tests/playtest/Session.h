#pragma once

#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "tests/playtest/Options.h"

namespace Playtest {

/// One launch of the game, on a stepped clock. It has a window, offscreen, only when pictures are asked for.
class Session {
public:
    /// Checks the data, which may throw a DataError, and opens the boot scene.
    explicit Session(const Options& options);

    void Frame() { _run.Frame(_frameSeconds); }
    bool TakesPictures() const { return _renderer.has_value(); }
    /// Of the last frame, into the folder for shots.
    void SavePicture(const std::string& name);

private:
    Run _run;
    float _frameSeconds;
    std::filesystem::path _shots;
    std::optional<Window> _window;
    std::optional<Renderer> _renderer;
};

}  // namespace Playtest
