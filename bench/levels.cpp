// The level validator on generated levels of many stages (the shape of tests/level's generator):
// reading and checking must grow with the file, not with its square.
#include <benchmark/benchmark.h>

#include "src/level/LevelFileReader.h"
#include "src/level/LevelValidator.h"
#include "tests/level/ManyStagesLevel.h"

namespace {

void BM_ValidateManyStages(benchmark::State& state) {
    const std::string text = ff::test::ManyStagesLevel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ff::LevelIssues issues("Level_Many.json");
        std::optional<ff::LevelDef> level = ff::LevelFileReader::Parse(text, issues);
        if (level) ff::LevelValidator::CheckLayout(*level, issues);
        benchmark::DoNotOptimize(issues.All().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ValidateManyStages)
    ->Arg(250)
    ->Arg(2'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
