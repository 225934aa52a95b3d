#include "engine/device/App.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/device/Controls.h"
#include "engine/device/Folders.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveDisk.h"
#include "engine/storage/SaveFolderLock.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int BadDataStatus = 2;
/// How often a paused game looks whether it was asked to end.
constexpr int PausedLookMilliseconds = 100;

volatile std::sig_atomic_t endAsked = 0;

void AskToEnd(int) {
    endAsked = 1;
}

/// SIGTERM and SIGINT end the game as a quit does, from before the window opens until the last wait for the disk is
/// over: the window's own handling of them would go with the window, and a second signal would then kill the game in
/// the middle of that wait. The save disk's writer blocks them, so that they come here.
void HandleEndSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = AskToEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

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
        if (endAsked) {
            _quitting = true;
            break;
        }
        SDL_Event event;
        if (_paused ? SDL_WaitEventTimeout(&event, PausedLookMilliseconds) : SDL_PollEvent(&event)) {
            Handle(event);
        } else if (!_paused) {
            Frame();
        }
    }
    Run::Get<World>().NotifyQuit();
}

void App::Handle(const SDL_Event& event) {
    const auto isWindowEvent = [&](auto kind) { return event.type == SDL_WINDOWEVENT && event.window.event == kind; };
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
    HandleEndSignals();
    try {
        const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        const Run run({ShippedAssetsFolder(), UserFolder(setup.saveFolderName), seed, setup.projectContext});
        // The save folder is held before anything in it is read, and before the window opens.
        Run::Get<SaveDisk>();
        Run::Get<Assets>().CheckAll();
        App(setup.title).Play(setup.firstScene);
        return EXIT_SUCCESS;
    } catch (const SaveFolderInUse& error) {
        const std::string text = fmt::format("{} is already running on these saves.", setup.title);
        Log::Error(text);
        Log::Info(error.what());
        // Where there is no window system, this fails at once, and the log has said it.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, setup.title.c_str(), text.c_str(), nullptr);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return dynamic_cast<const DataError*>(&error) ? BadDataStatus : EXIT_FAILURE;
    }
}

}  // namespace Engine
