// Generating both firmware headers: the largest design the file format holds
// (every table full) and the start-up project.
#include <benchmark/benchmark.h>

#include "core/firmware/header_generator.h"
#include "support/full_project.h"

namespace {

void generateBoth(benchmark::State& state, lumadex::Project project) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const lumadex::GeneratedHeaders headers = lumadex::HeaderGenerator::generate(project);
        bytes = headers.vfdCus.size() + headers.vfdFunc.size();
        benchmark::DoNotOptimize(headers);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_GenerateHeadersFullCapacity(benchmark::State& state) {
    generateBoth(state, lumadex::test::fullProject());
}
BENCHMARK(BM_GenerateHeadersFullCapacity);

void BM_GenerateHeadersStartUp(benchmark::State& state) {
    generateBoth(state, lumadex::Project());
}
BENCHMARK(BM_GenerateHeadersStartUp);

}  // namespace
