#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Engine {

/// What a run is given from outside: by the window, or by a test.
struct RunSetup {
    std::filesystem::path assetsFolder;
    /// The folder that holds every save file and the stored preferences.
    std::filesystem::path saveFolder;
    std::uint64_t seed = 0;
    /// The template that holds the project-wide installers; empty for none.
    std::string projectContext;
};

/// The parts of a frame, in order. The two step phases repeat once per physics step.
enum class Phase {
    Input,
    StepHooks,
    Step,
    AfterSteps,
    FrameHooks,
    Routines,
    Tweens,
    Animators,
    LateHooks,
    Presentation,
    EndOfFrame,
    Destruction,
    SceneSwitch,
    Layout,
};

/// One run of the game, from launch to quit: its clock, its screen, its frame and all state that outlives a scene.
/// There is one at a time; a test makes a new one to start afresh.
class Run {
public:
    struct Clock {
        float scale = 1;
        float delta = 0;
        float unscaledDelta = 0;
        double now = 0;
        double unscaledNow = 0;
        double unsteppedTime = 0;
        std::int64_t frame = 0;
    };

    struct Display {
        Vec2Int size{540, 960};
        /// In pixels from the bottom left; the whole screen when not given.
        std::optional<Rect> safeArea;
        float renderScale = 1;
        int targetFrameRate = 60;
        bool neverSleep = false;
    };

    explicit Run(RunSetup setup);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    static Run& Current() { return *_current; }

    /// The run's one T, made on first use and kept until the run ends. This is where static state goes.
    template <class T>
    static T& Get() {
        static const std::size_t index = _kindsOfState++;
        Run& run = Current();
        if (index >= run._stateByKind.size() || !run._stateByKind[index]) run.Keep(index, std::make_shared<T>());
        return *static_cast<T*>(run._stateByKind[index]);
    }

    /// Advances by the real time since the last frame, and runs everything but the drawing.
    void Frame(float seconds);

    /// Has a subsystem called in every frame from now on, after those that joined the phase earlier.
    void AddPass(Phase phase, std::function<void()> pass);
    /// Called when the run ends, while all of its state is still there.
    void AtEnd(std::function<void()> action);

    const RunSetup setup;
    Clock clock;
    Display display;
    RandomSource random;

private:
    void Keep(std::size_t index, std::shared_ptr<void> state);
    void RunPasses(Phase first, Phase last);

    static inline Run* _current = nullptr;
    static inline std::size_t _kindsOfState = 0;

    std::vector<void*> _stateByKind;
    std::vector<std::shared_ptr<void>> _stateInOrder;
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::Layout) + 1> _passes;
    std::deque<std::function<void()>> _endActions;
};

/// The run's clock, in seconds. Game time is real time multiplied by the scale, and stands still at 0.
namespace Time {
inline constexpr float Step = 1.0f / 60;
inline constexpr float LongestFrame = 0.1f;

inline float Delta() {
    return Run::Current().clock.delta;
}
inline float UnscaledDelta() {
    return Run::Current().clock.unscaledDelta;
}
inline double Now() {
    return Run::Current().clock.now;
}
inline double UnscaledNow() {
    return Run::Current().clock.unscaledNow;
}
inline std::int64_t FrameCount() {
    return Run::Current().clock.frame;
}
inline float Scale() {
    return Run::Current().clock.scale;
}
/// Takes effect from the next frame.
inline void SetScale(float scale) {
    Run::Current().clock.scale = scale;
}
}  // namespace Time

/// The part of the window that the game is drawn in, in pixels from the bottom left.
namespace Screen {
inline Vec2 Size() {
    return Run::Current().display.size;
}
inline Rect SafeArea() {
    return Run::Current().display.safeArea.value_or(Rect{{0, 0}, Size()});
}
}  // namespace Screen

std::string_view ApplicationVersion();

}  // namespace Engine
