// Reloading the game scene, as the game does after each attempt, from the frame that lets the new scene in until its
// menu takes touches again. The budget is 50 ms of work.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Battle.h"
#include "engine/device/Folders.h"
#include "engine/scene/Scenes.h"
#include "framework/loading/SceneChanger.h"

namespace {

using namespace Bench;
using Vormex::SceneChanger;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void SceneReload(benchmark::State& state) {
    const Testing::TemporaryFolder saves;
    const Run run({ShippedAssetsFolder(), saves.Path(), Seed, "Settings/ProjectContext"});
    BootToMenu();
    SceneChanger& changer = SceneChanger::instance();
    double switchFrames = 0;
    double longestSwitch = 0;
    int frames = 0;
    for (auto _ : state) {
        // The signal has already been sent during the boot, so the end of this reload shows as a
        // change from this count, not as a count above zero.
        const int hidden = changer.onLoaderHiden.dispatchCount();
        // This reference does not keep the scene alive: it turns false once the scene is
        // destroyed, which is how the check after the frame knows that the switch took place.
        const Ref<SceneObject> old = Run::Get<Scenes>().Current();
        changer.PrepareScene("GameScene");
        changer.LoadScene();
        // The request to load stays outside this clock, though the benchmark's own time includes
        // it.
        const Clock::time_point start = Clock::now();
        Run::Current().Frame(Time::Step);
        const double switchFrame = MillisecondsSince(start);
        switchFrames += switchFrame;
        longestSwitch = std::max(longestSwitch, switchFrame);
        if (old) state.SkipWithError("the scene was not replaced");
        // The count runs on over all reloads and is divided by their number at the end.
        for (; changer.onLoaderHiden.dispatchCount() == hidden; ++frames) Run::Current().Frame(Time::Step);
    }
    // A double, so that the mean keeps its fraction: 45 frames over 30 reloads give 1.5.
    const auto reloads = static_cast<double>(state.iterations());
    state.counters["switch_frame_ms"] = switchFrames / reloads;
    state.counters["longest_switch_frame_ms"] = longestSwitch;
    state.counters["frames_after"] = frames / reloads;
    if (Log::ErrorCount() > 0) state.SkipWithError("an error was logged");
}

BENCHMARK(SceneReload)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
