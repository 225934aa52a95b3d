// Loading one key from a whole, well-formed save file of many keys, as a launch reads each file. The time must grow
// in step with the file's size, up to the largest file that is read at all.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>

#include "bench/Battle.h"
#include "engine/core/Log.h"
#include "engine/device/Folders.h"
#include "engine/storage/SaveFiles.h"

namespace {

using namespace Bench;

void SaveFileLoad(benchmark::State& state) {
    const Testing::TemporaryFolder saves;
    const Run run({ShippedAssetsFolder(), saves.Path(), Seed, "Settings/ProjectContext"});
    const std::string file = "Saves/Big.save";
    std::string text = "{";
    for (int key = 0; key < state.range(0); ++key) {
        text += fmt::format(R"({}"key{}": {{"type": "int", "value": {}}})", key > 0 ? ", " : "", key, key);
    }
    text += "}";
    std::filesystem::create_directories(saves.Path() / "Saves");
    std::ofstream(saves.Path() / file) << text;

    for (auto _ : state) {
        if (Run::Get<SaveFiles>().Load("key1", file, 0) != 1) state.SkipWithError("the file was not read");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
    if (Log::ErrorCount() > 0) state.SkipWithError("an error was logged");
}

}  // namespace

// 20,000 keys make about 900 KB, a little under the largest file that is read.
BENCHMARK(SaveFileLoad)
    ->RangeMultiplier(4)
    ->Range(375, 20'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
