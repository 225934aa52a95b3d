// The check of all data that runs before the first scene of every launch: loading every file and refusing what play
// could not live with.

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

BENCHMARK(DataCheck)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
