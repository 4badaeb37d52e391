// The panel picture of the largest design the file format holds: making it
// (after every design edit), lighting it (after every grid change, which the
// panel view must follow within 2 ms, painting included) and writing it as
// SVG (lumadex-cli render).
#include <benchmark/benchmark.h>

#include "core/picture/panel_picture.h"
#include "core/picture/panel_svg.h"
#include "support/full_project.h"

namespace {

using lumadex::DisplayImage;
using lumadex::PanelPicture;

void BM_PanelPictureFullCapacity(benchmark::State& state) {
    const lumadex::Project project = lumadex::test::fullProject();
    for (auto _ : state) {
        PanelPicture picture(project);
        benchmark::DoNotOptimize(picture);
    }
    state.counters["elements"] = static_cast<double>(PanelPicture(project).elements().size());
}
BENCHMARK(BM_PanelPictureFullCapacity);

// With the design check's findings marked, as the view makes it after an edit.
void BM_CheckedPanelPictureFullCapacity(benchmark::State& state) {
    const lumadex::Project project = lumadex::test::fullProject();
    for (auto _ : state) {
        PanelPicture picture = lumadex::checkedPanelPicture(project);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_CheckedPanelPictureFullCapacity);

// One grid cell changes; every element's state is read again.
void BM_LightAfterOneGridChange(benchmark::State& state) {
    const PanelPicture picture(lumadex::test::fullProject());
    DisplayImage image{};
    int cell = 0;
    for (auto _ : state) {
        image[static_cast<std::size_t>(cell / 8)] ^= static_cast<std::uint8_t>(0x80 >> (cell % 8));
        cell = (cell + 37) % 512;
        const std::vector<bool> lit = picture.litStates(image);
        benchmark::DoNotOptimize(lit);
    }
}
BENCHMARK(BM_LightAfterOneGridChange);

// The same change, reading only the elements on the changed byte.
void BM_LightElementsOnTheChangedByte(benchmark::State& state) {
    const PanelPicture picture(lumadex::test::fullProject());
    DisplayImage image{};
    int cell = 0;
    for (auto _ : state) {
        const int address = cell / 8;
        image[static_cast<std::size_t>(address)] ^= static_cast<std::uint8_t>(0x80 >> (cell % 8));
        cell = (cell + 37) % 512;
        int lit = 0;
        for (int i : picture.elementsAt(address)) lit += picture.isLit(i, image);
        benchmark::DoNotOptimize(lit);
    }
}
BENCHMARK(BM_LightElementsOnTheChangedByte);

void BM_PanelSvgFullCapacity(benchmark::State& state) {
    const PanelPicture picture = lumadex::checkedPanelPicture(lumadex::test::fullProject());
    DisplayImage image{};
    image.fill(0x5A);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg = lumadex::panelSvg(picture, image);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PanelSvgFullCapacity);

}  // namespace
