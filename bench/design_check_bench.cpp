// The design check, which "Make Data File " runs before it writes: the
// largest design the file format holds and the start-up project.
#include <benchmark/benchmark.h>

#include "core/check/design_check.h"
#include "support/full_project.h"

namespace {

void check(benchmark::State& state, const lumadex::Project& project) {
    std::size_t findings = 0;
    for (auto _ : state) {
        const auto result = lumadex::checkDesign(project);
        findings = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["findings"] = static_cast<double>(findings);
}

void BM_CheckDesignFullCapacity(benchmark::State& state) {
    check(state, lumadex::test::fullProject());
}
BENCHMARK(BM_CheckDesignFullCapacity);

void BM_CheckDesignStartUp(benchmark::State& state) {
    check(state, lumadex::Project());
}
BENCHMARK(BM_CheckDesignStartUp);

}  // namespace
