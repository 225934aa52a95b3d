#include "engine/device/App.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/device/Controls.h"
#include "engine/device/Folders.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int BadDataStatus = 2;

/// The window and the loop that keeps the current run going in it.
class App {
public:
    explicit App(const std::string& title) : _window(title) {}

    void Play(const std::string& firstScene);

private:
    void Handle(const SDL_Event& event);
    void SetPaused(bool paused);
    void Frame();
    void KeepScreenAwake(bool awake);
    void WaitForNextFrame();

    Window _window;
    Renderer _renderer{_window};
    Controls _controls{_window};
    Clock::time_point _lastFrame;
    Clock::time_point _nextFrame;
    bool _shownAny = false;
    bool _paused = false;
    bool _quitting = false;
};

void App::Play(const std::string& firstScene) {
    Run::Get<AudioDevice>().Open();
    Run::Get<Scenes>().LoadNow(firstScene);
    _lastFrame = Clock::now();
    while (!_quitting) {
        SDL_Event event;
        if (_paused ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            Handle(event);
        } else if (!_paused) {
            Frame();
        }
    }
    Run::Get<World>().NotifyQuit();
}

void App::Handle(const SDL_Event& event) {
    const auto isWindowEvent = [&](auto kind) { return event.type == SDL_WINDOWEVENT && event.window.event == kind; };
    // SDL also turns SIGTERM and SIGINT into this.
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) _quitting = true;
    if (event.type == SDL_APP_WILLENTERBACKGROUND || isWindowEvent(SDL_WINDOWEVENT_MINIMIZED)) SetPaused(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND || isWindowEvent(SDL_WINDOWEVENT_RESTORED) ||
        isWindowEvent(SDL_WINDOWEVENT_MAXIMIZED) || isWindowEvent(SDL_WINDOWEVENT_SHOWN)) {
        SetPaused(false);
    }
    _controls.Handle(event);
}

void App::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _lastFrame = Clock::now();
    Run::Get<AudioDevice>().SetPaused(paused);
    Run::Get<World>().NotifyPause(paused);
}

void App::Frame() {
    Run& run = Run::Current();
    const Clock::time_point now = Clock::now();
    run.display.size = _window.GameArea().size;
    run.Frame(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
    _renderer.Draw();
    _window.Present();
    // Marks the moment for whoever times the launch.
    if (!std::exchange(_shownAny, true)) Log::Info("The first picture is shown.");
    KeepScreenAwake(run.display.neverSleep);
    WaitForNextFrame();
}

void App::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void App::WaitForNextFrame() {
    const int rate = Run::Current().display.targetFrameRate;
    if (rate <= 0) return;
    // Counted from when the last frame was due, so that oversleeping does not add up.
    _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace

int RunApp(const AppSetup& setup) {
    try {
        const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        const Run run({ShippedAssetsFolder(), UserFolder(setup.saveFolderName), seed, setup.projectContext});
        Run::Get<Assets>().CheckAll();
        App(setup.title).Play(setup.firstScene);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return dynamic_cast<const DataError*>(&error) ? BadDataStatus : EXIT_FAILURE;
    }
}

}  // namespace Engine
