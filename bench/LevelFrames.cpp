// The frames of whole levels as the playtest's good player plays them, from the menu to the scene's reload, room
// changes and graph scans included, without the drawing. The budget is 8 ms for the longest.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/Battle.h"
#include "engine/device/Folders.h"
#include "tests/playtest/Session.h"
#include "tests/playtest/players/Player.h"
#include "tests/playtest/watchers/StuckWatch.h"

namespace {

using namespace Playtest;
using Clock = std::chrono::steady_clock;

/// How the frames of the levels so far went.
struct FrameTimes {
    void Add(double milliseconds) {
        sum += milliseconds;
        longest = std::max(longest, milliseconds);
        ++count;
    }

    double sum = 0;
    double longest = 0;
    int count = 0;
};

double TimedFrame(Session& session) {
    const Clock::time_point start = Clock::now();
    session.Frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// One attempt at the level that the saves have come to; false when it got stuck.
bool PlayLevel(Session& session, RandomSource& random, FrameTimes& play, FrameTimes& reloads) {
    while (!SceneReader::IsGameSceneLoaded()) session.Frame();
    const SceneReader scene;
    const std::unique_ptr<Player> player = Player::Create(PlayerKind::Good, scene, random);
    StuckWatch watch(scene);
    for (;;) {
        if (watch.IsStuck()) return false;
        player->Update();
        const double frame = TimedFrame(session);
        // The frame that replaces the scene.
        if (scene.IsGone()) return reloads.Add(frame), true;
        play.Add(frame);
    }
}

void LevelFrames(benchmark::State& state) {
    const Testing::TemporaryFolder saves;
    const Options options{.seed = Bench::Seed, .saves = saves.Path(), .assets = ShippedAssetsFolder()};
    Session session(options);
    RandomSource random(~options.seed);
    FrameTimes play;
    FrameTimes reloads;
    for (auto _ : state) {
        if (!PlayLevel(session, random, play, reloads)) return state.SkipWithError("the good player got stuck");
    }
    state.counters["frames"] = play.count;
    state.counters["mean_frame_ms"] = play.sum / play.count;
    state.counters["longest_frame_ms"] = play.longest;
    state.counters["longest_reload_frame_ms"] = reloads.longest;
    if (Log::ErrorCount() > 0) state.SkipWithError("an error was logged");
}

// The first three levels, one after the other.
BENCHMARK(LevelFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A death-places file of N places spread over the first level's ten rooms, on one line, as a player who failed
/// that level for a long time could have left it: 18,000 of them make about 990 KB, just under what the reader takes.
void LayDeathPlaces(const std::filesystem::path& saves, int places) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < places; ++i) {
        list.push_back({{"position", {{"x", i % 9 - 4.0}, {"y", 0.0}, {"z", i % 7 - 3.0}}}, {"roomIndex", i % 10}});
    }
    const std::filesystem::path file = saves / "Saves/CrossLevel/DeathPlaces.save";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << nlohmann::json{{"PlayerDeathPlaces", {{"type", "list of DeathPlaceData"}, {"value", list}}}};
}

// One attempt at the first level, from the launch to the scene's reload, from fresh saves that remember N earlier
// deaths. The `Time` column is the whole attempt, the launch and the player's own thinking included.
void DeathPlacesAttempt(benchmark::State& state) {
    FrameTimes play;
    FrameTimes reloads;
    for (auto _ : state) {
        const Testing::TemporaryFolder saves;
        LayDeathPlaces(saves.Path(), static_cast<int>(state.range(0)));
        Session session({.seed = Bench::Seed, .saves = saves.Path(), .assets = ShippedAssetsFolder()});
        RandomSource random(~Bench::Seed);
        if (!PlayLevel(session, random, play, reloads)) return state.SkipWithError("the good player got stuck");
    }
    state.counters["frames"] = play.count;
    state.counters["mean_frame_ms"] = play.sum / play.count;
    state.counters["longest_frame_ms"] = play.longest;
    if (Log::ErrorCount() > 0) state.SkipWithError("an error was logged");
}

BENCHMARK(DeathPlacesAttempt)->Arg(0)->Arg(18'000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
