// One whole frame of a battle on the shipped scene: without the drawing, the budget is 0.5 ms with 30 enemies and
// 4 ms with 300; with the drawing, 16.7 ms and 150 draw calls with 30.

#include <benchmark/benchmark.h>

#include "bench/Battle.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace {

using namespace Bench;

constexpr Vec2Int PhoneScreen{540, 960};

void Report(benchmark::State& state, const Battle& battle) {
    state.counters["shots"] = battle.Shots();
    state.counters["chasing"] = battle.ChasingShare();
    if (const std::string fault = battle.Fault(); !fault.empty()) state.SkipWithError(fault.c_str());
}

void BattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    battle.StartWatching();
    for (auto _ : state) battle.PlayFrame();
    Report(state, battle);
}

/// Drawn at full resolution into a window that nobody sees, and waited for.
void DrawnFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    const Window window(PhoneScreen);
    Renderer renderer(window);
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    double drawCalls = 0;
    int mostDrawCalls = 0;
    bool fullScale = true;
    battle.StartWatching();
    for (auto _ : state) {
        battle.PlayFrame();
        fullScale = fullScale && Run::Current().display.renderScale == 1;
        renderer.Draw();
        window.Present();
        renderer.Finish();
        drawCalls += renderer.DrawCalls();
        mostDrawCalls = std::max(mostDrawCalls, renderer.DrawCalls());
    }
    state.counters["draw_calls"] = drawCalls / static_cast<double>(state.iterations());
    state.counters["most_draw_calls"] = mostDrawCalls;
    Report(state, battle);
    if (!fullScale) state.SkipWithError("the game lowered its render scale");
}

// Half a minute of play: the same frames in every run.
BENCHMARK(BattleFrame)->Arg(30)->Arg(300)->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnFrame)->Arg(30)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
