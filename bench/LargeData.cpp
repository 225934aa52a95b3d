// Data far larger than ours, as a careless or hostile file makes it: one file whose `each` holds N entries, and a map
// of N keys laid over another. Both must take time in step with N, up to what one data file may hold.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>

#include "bench/Battle.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"

namespace {

using namespace Bench;

class ManyEntry : public Asset {
public:
    void Describe(Fields& fields) override { fields.Optional("value", value); }

    int value = 0;
};
REGISTER_TYPE(ManyEntry);

void DataEach(benchmark::State& state) {
    const Testing::TemporaryFolder assets;
    const Testing::TemporaryFolder saves;
    std::string text = "type: ManyEntry\nvalue: 1\neach:\n";
    for (int entry = 0; entry < state.range(0); ++entry) text += fmt::format("  e{}: {{}}\n", entry);
    std::ofstream(assets.Path() / "many.yaml") << text;
    for (auto _ : state) {
        const Run run({assets.Path(), saves.Path(), Seed, {}});
        Run::Get<Assets>().CheckAll();
    }
    state.SetComplexityN(state.range(0));
}

void DataMerge(benchmark::State& state) {
    const auto keys = [](std::int64_t from, std::int64_t to) {
        std::string text;
        for (std::int64_t key = from; key < to; ++key) text += fmt::format("k{}: {{a: 1}}\n", key);
        return text;
    };
    const std::int64_t count = state.range(0);
    // Half of the keys laid over are new, half override.
    const DataNode base = DataNode::Parse(keys(0, count), "base");
    const DataNode over = DataNode::Parse(keys(count / 2, count + count / 2), "over");
    for (auto _ : state) {
        DataNode merged = base;
        merged.Merge(over);
        benchmark::DoNotOptimize(merged.items.data());
    }
    state.SetComplexityN(count);
}

}  // namespace

// 16,384 entries or keys make 180 to 270 KB, about the most that one data file may hold.
BENCHMARK(DataEach)->RangeMultiplier(4)->Range(1024, 16'384)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(DataMerge)->RangeMultiplier(4)->Range(1024, 16'384)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
