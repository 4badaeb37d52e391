// The design's history: 1000 steps of the page and key editors on a design
// whose every table is full, the time they take through the write path and
// the memory the history keeps for them (at most 20 MB for 1000 steps), then
// undoing and redoing all of them; and 1000 steps that each change every
// byte of the design, the most the history can be asked to keep.
//
// The counters: history_MB is what the history holds by its own count (the
// bytes of every step with their bookkeeping), heap_MB what the heap grew by
// while the steps were made, per_step_kB the history's share of one step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/edit/project_document.h"
#include "core/keys/ir_key_editor.h"
#include "core/keys/key_name_editor.h"
#include "core/keys/vfd_key_editor.h"
#include "core/panel/panel_session.h"
#include "support/full_project.h"

namespace {

using namespace lumadex;

constexpr int kSteps = 1000;

// A board for the editors that sends nothing anywhere.
class NoBoard : public Board {
public:
    void WriteByte(std::uint8_t) override {}
    void Pause(std::chrono::microseconds) override {}
};

std::size_t heapInUse() {
#if defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

struct Bench {
    Project project = test::fullProject();
    ProjectDocument document{project, kSteps};
    NoBoard board;
    ReceiveFrame frame;
    PanelSession panel{document, board, frame};
    KeyNameEditor names{document};
    VfdKeyEditor vfdKeys{document, names, board, frame};
    IrKeyEditor irKeys{document, names, board, frame};
};

// One step of the round: the large ones move whole tables (a message or an
// icon out at the front and back in, a digit from the front to the back),
// the small ones change a field.
using Step = std::function<void(Bench&, int)>;

std::vector<Step> mixedRound() {
    return {
        [](Bench& b, int) { b.panel.texts().deleteText(0, true); },
        [](Bench& b, int i) { b.panel.texts().addText("text" + std::to_string(i)); },
        [](Bench& b, int) { b.panel.icons().remove(0); },
        [](Bench& b, int i) { b.panel.icons().insert(0, "ICON" + std::to_string(i)); },
        [](Bench& b, int i) { b.panel.font().moveTo(i % 2 == 0 ? 0 : 19, i % 2 == 0 ? 19 : 0); },
        [](Bench& b, int i) { b.panel.chars().setSegment(14, i % 80, i % 14, i % 3 == 0); },
        [](Bench& b, int i) { b.panel.texts().updateChar(i % 100, i % 20, i % 80, 14); },
        [](Bench& b, int i) { b.panel.icons().rename(i % 100, "R" + std::to_string(i), true); },
        [](Bench& b, int i) {
            b.vfdKeys.keyReported(static_cast<std::uint8_t>(i % 48));
            b.vfdKeys.assignKey(i % 150, false);
        },
        [](Bench& b, int i) { b.panel.wheel().remove(i % 50); },
        [](Bench& b, int) { b.panel.wheel().add(); },
    };
}

// The bound: steps that change every byte of the design, the most a step
// can hold (no editor comes near it; the largest, a message out at the
// front of a full table, changes about a quarter).
std::vector<Step> wholeDesignRound() {
    return {[](Bench& b, int) {
        b.document.apply({"Every byte", DesignTable::Settings, -1}, [](Project& p) {
            auto bytes = std::as_writable_bytes(std::span<Project, 1>(&p, 1));
            for (std::byte& x : bytes) x = ~x;
            return EditOutcome::done();
        });
    }};
}

void run(benchmark::State& state, const std::vector<Step>& round) {
    double historyBytes = 0;
    double heapBytes = 0;
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<Bench>();
        const std::size_t heapBefore = heapInUse();
        state.ResumeTiming();
        for (int i = 0; b->document.history().count() < kSteps && i < 100 * kSteps; ++i)
            round[static_cast<std::size_t>(i) % round.size()](*b, i);
        while (b->document.undo()) {
        }
        while (b->document.redo()) {
        }
        state.PauseTiming();
        steps = b->document.history().count();
        historyBytes = static_cast<double>(b->document.history().memoryUse());
        heapBytes = static_cast<double>(heapInUse() - heapBefore);
        b.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
    state.counters["history_MB"] = historyBytes / 1e6;
    state.counters["heap_MB"] = heapBytes / 1e6;
    state.counters["per_step_kB"] = historyBytes / 1e3 / std::max(steps, 1);
}

void BM_ThousandMixedStepsOnAFullDesign(benchmark::State& state) {
    run(state, mixedRound());
}
BENCHMARK(BM_ThousandMixedStepsOnAFullDesign)->Unit(benchmark::kMillisecond);

void BM_ThousandWholeDesignSteps(benchmark::State& state) {
    run(state, wholeDesignRound());
}
BENCHMARK(BM_ThousandWholeDesignSteps)->Unit(benchmark::kMillisecond);

}  // namespace
