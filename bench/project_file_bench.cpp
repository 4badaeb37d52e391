// Saving and loading the largest project image (both optional blocks).
#include <benchmark/benchmark.h>

#include "core/model/project.h"
#include "core/model/project_file.h"

namespace {

// Starts from a default project and sets only the two header flags, so any growth of the image
// over the start-up project's comes from those flags alone.
lumadex::Project largestProject() {
    lumadex::Project p;
    p.header.keyNamesEdited = 1;
    p.header.crossDirectSet = 1;
    return p;
}

void BM_ProjectFileImage(benchmark::State& state) {
    const auto project = largestProject();
    for (auto _ : state) benchmark::DoNotOptimize(lumadex::projectFileImage(project));
    // Throughput counts kLargestProjectFile bytes per iteration rather than the length of the
    // image just made.
    state.SetBytesProcessed(state.iterations() * lumadex::kLargestProjectFile);
}
BENCHMARK(BM_ProjectFileImage);

void BM_LoadProjectImage(benchmark::State& state) {
    const auto image = lumadex::projectFileImage(largestProject());
    // One target is reused, so every load overwrites the same project.
    lumadex::Project target;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumadex::loadProjectImage(image, target));
        // Makes the loader's writes into target count as observed, so they are not dropped.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(image.size()));
}
BENCHMARK(BM_LoadProjectImage);

}  // namespace
