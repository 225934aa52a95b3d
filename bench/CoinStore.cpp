// One coin picked up in the booted game, as the main thread sees it: the wallet's amount is assigned, and with it the
// whole of Saves/CrossLevel/Currencies.save is stored. The budget is 50 microseconds. The saves lie in $TMPDIR (or
// /tmp); between two pickups the save disk is given the time to write, as between two coins of a level.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Battle.h"
#include "engine/device/Folders.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveDisk.h"
#include "framework/wallet/CurrencyModel.h"

namespace {

using namespace Bench;
using Clock = std::chrono::steady_clock;

void CoinStore(benchmark::State& state) {
    const Testing::TemporaryFolder saves;
    const Run run({ShippedAssetsFolder(), saves.Path(), Seed, "Settings/ProjectContext"});
    BootToMenu();
    const Ref<Vormex::CurrencyModel> coins = Run::Get<Scenes>().SceneContainer()->Resolve<Vormex::SoftCurrencyModel>();
    double longest = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        coins->Earn(1);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
        Run::Get<SaveDisk>().Wait();
    }
    state.counters["longest_us"] = longest * 1e6;
    if (Log::ErrorCount() > 0) state.SkipWithError("an error was logged");
}

BENCHMARK(CoinStore)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
