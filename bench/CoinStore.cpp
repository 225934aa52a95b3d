// One store of Saves/CrossLevel/Currencies.save in the booted game, as the main thread sees it: the coins' new amount
// goes into the file's copy in memory, and the whole file is handed to the save disk. The budget is 50 microseconds.
// The saves lie in $TMPDIR (or /tmp). Between two stores the save disk is given the time to write and the game plays a
// frame, as between two coins of a level. `disk_ms` is how long the writer took for each.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Battle.h"
#include "engine/core/Log.h"
#include "engine/device/Folders.h"
#include "engine/storage/SaveDisk.h"
#include "engine/storage/SaveFiles.h"
#include "framework/saves/SavePaths.h"

namespace {

using namespace Bench;
using Clock = std::chrono::steady_clock;

void CoinStore(benchmark::State& state) {
    const std::string file = Vormex::SavePaths::crossLevelFolder + "Currencies.save";
    const Testing::TemporaryFolder saves;
    const Run run({ShippedAssetsFolder(), saves.Path(), Seed, "Settings/ProjectContext"});
    BootToMenu();
    SaveFiles& files = Run::Get<SaveFiles>();
    float coins = files.LoadCached("SoftCurrencyAmount", file, 0.0f);
    double longest = 0;
    double onDisk = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        files.SaveCached("SoftCurrencyAmount", file, ++coins);
        files.StoreCached(file);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
        const Clock::time_point written = Clock::now();
        Run::Get<SaveDisk>().Wait();
        onDisk += std::chrono::duration<double, std::milli>(Clock::now() - written).count();
        Run::Current().Frame(Time::Step);
    }
    state.counters["longest_us"] = longest * 1e6;
    // How long the writer then took to put the file on the disk.
    state.counters["disk_ms"] = onDisk / static_cast<double>(state.iterations());
    if (Log::ErrorCount() > 0) state.SkipWithError("an error was logged");
}

BENCHMARK(CoinStore)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
