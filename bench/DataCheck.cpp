// Loading and checking every shipped data file, as the game does before its window opens.

#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/core/Run.h"
#include "engine/device/Folders.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Engine;

void DataCheck(benchmark::State& state) {
    const Testing::TemporaryFolder saves;
    for (auto _ : state) {
        const Run run({ShippedAssetsFolder(), saves.Path(), 1, "Settings/ProjectContext"});
        Run::Get<Assets>().CheckAll();
    }
}
BENCHMARK(DataCheck)->Unit(benchmark::kMillisecond);

}  // namespace
