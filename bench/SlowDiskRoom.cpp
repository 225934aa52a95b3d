// The first room of level 1 as the playtest's good player clears it, at 60 frames a second of real time, on a disk
// whose every sync takes 300 ms (slowed through the save disk's hook). It reports how many stores are waiting when the
// fight is won (`waiting_at_clear`), how long after that the last of them reached the disk while play went on
// (`drained_s`), the most that waited at any frame (`most_waiting`), and, when the hero walks on into the next room,
// how many still wait (`waiting`) and how long they then take to land (`landing_s`). SlowDiskLevelEnd below is a
// level's end on the same disk.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "bench/Battle.h"
#include "engine/device/Folders.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveDisk.h"
#include "game/banners/EndLevelPopUp.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelStartManager.h"
#include "tests/playtest/Session.h"
#include "tests/playtest/players/Player.h"
#include "tests/playtest/senses/SceneReader.h"

namespace {

using namespace Playtest;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto SlowSync = 300ms;
constexpr auto FrameTime = std::chrono::microseconds(16'667);

void SlowDiskRoom(benchmark::State& state) {
    const Testing::TemporaryFolder saves;
    const Options options{.seed = Bench::Seed, .saves = saves.Path(), .assets = ShippedAssetsFolder()};
    Session session(options);
    RandomSource random(~options.seed);
    SaveDisk& disk = Run::Get<SaveDisk>();
    disk.failsWhen = [](SaveDisk::Operation operation) {
        if (operation == SaveDisk::Operation::Sync || operation == SaveDisk::Operation::SyncFolder) {
            std::this_thread::sleep_for(SlowSync);
        }
        return false;
    };
    Clock::time_point next = Clock::now();
    const auto frame = [&] {
        session.Frame();
        next += FrameTime;
        std::this_thread::sleep_until(next);
    };
    double waiting = 0;
    double atClear = 0;
    double drained = 0;
    double mostWaiting = 0;
    double landing = 0;
    for (auto _ : state) {
        while (!SceneReader::IsGameSceneLoaded()) frame();
        const SceneReader scene;
        const std::unique_ptr<Player> player = Player::Create(PlayerKind::Good, scene, random);
        // The fight is won; the room ends when the hero, its rewards taken, walks into the next one.
        Ref<GameCore::RoomView> fought;
        std::optional<Clock::time_point> cleared;
        for (;;) {
            if (scene.IsGone()) return state.SkipWithError("the level ended before its first room was cleared");
            player->Update();
            frame();
            const auto now = static_cast<double>(disk.Waiting());
            mostWaiting = std::max(mostWaiting, now);
            if (scene.IsInBattle()) {
                fought = scene.HeroRoom();
            } else if (fought && !cleared) {
                cleared = Clock::now();
                atClear = now;
            }
            if (cleared && now > 0) drained = std::chrono::duration<double>(Clock::now() - *cleared).count();
            if (cleared && scene.HeroRoom() != fought) break;
        }
        waiting = static_cast<double>(disk.Waiting());
        const Clock::time_point start = Clock::now();
        if (!disk.Wait(std::chrono::minutes(5))) return state.SkipWithError("the stores did not land");
        landing = std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["waiting_at_clear"] = atClear;
    state.counters["drained_s"] = drained;
    state.counters["waiting"] = waiting;
    state.counters["most_waiting"] = mostWaiting;
    state.counters["landing_s"] = landing;
}

BENCHMARK(SlowDiskRoom)->Iterations(1)->Unit(benchmark::kSecond);

// The end of level 1 on the same slow disk: the level is won as soon as it starts, its reward claimed, and the next
// scene loaded at full speed. It reports how many syncs the writer made from the win until the stores had landed
// (`fsyncs`), and how long that took (`safe_s`).
void SlowDiskLevelEnd(benchmark::State& state) {
    const Testing::TemporaryFolder saves;
    const Options options{.seed = Bench::Seed, .saves = saves.Path(), .assets = ShippedAssetsFolder()};
    Session session(options);
    RandomSource random(~options.seed);
    SaveDisk& disk = Run::Get<SaveDisk>();
    const auto syncs = std::make_shared<std::atomic<int>>(0);
    double safe = 0;
    // Frames until the condition holds, at most a minute of play.
    const auto playUntil = [&](const std::function<bool()>& condition, const std::function<void()>& each = {}) {
        for (int frame = 0; frame < 3600; ++frame) {
            if (condition()) return true;
            if (each) each();
            session.Frame();
        }
        return condition();
    };
    const auto bound = [] { return Run::Get<Scenes>().SceneContainer()->Resolve<GameCore::LevelManager>(); };
    for (auto _ : state) {
        if (!playUntil([] { return SceneReader::IsGameSceneLoaded(); })) return state.SkipWithError("no level");
        {
            const SceneReader scene;
            const std::unique_ptr<Player> player = Player::Create(PlayerKind::Good, scene, random);
            if (!playUntil(
                    [&] {
                        return bound()->GetObject() &&
                               Run::Get<World>().Find<GameCore::LevelStartManager>()->levelStarted();
                    },
                    [&] { player->Update(); })) {
                return state.SkipWithError("the level did not start");
            }
        }
        if (!disk.Wait(std::chrono::minutes(1))) return state.SkipWithError("the stores before the win did not land");
        disk.failsWhen = [syncs](SaveDisk::Operation operation) {
            if (operation == SaveDisk::Operation::Sync || operation == SaveDisk::Operation::SyncFolder) {
                ++*syncs;
                std::this_thread::sleep_for(SlowSync);
            }
            return false;
        };
        const Clock::time_point won = Clock::now();
        const Ref<GameCore::LevelManager> level = bound();
        level->CompleteLevel();
        for (int frame = 0; frame < 60; ++frame) session.Frame();
        const Ref<GameCore::CompleteLevelPopUp> popUp = Run::Get<World>().Find<GameCore::CompleteLevelPopUp>();
        if (!popUp) return state.SkipWithError("no reward to claim");
        popUp->OnClickClaim();
        if (!playUntil([&] { return bound() && bound() != level; })) return state.SkipWithError("no next level");
        if (!disk.Wait(std::chrono::minutes(5))) return state.SkipWithError("the stores did not land");
        safe = std::chrono::duration<double>(Clock::now() - won).count();
        disk.failsWhen = {};
    }
    state.counters["fsyncs"] = syncs->load();
    state.counters["safe_s"] = safe;
}

BENCHMARK(SlowDiskLevelEnd)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
