// The "Panel View" window on the largest design the file format holds, on the
// offscreen platform: the redraw after one grid change (the view must follow
// within 2 ms), and a Show run played by the show runner with the view open,
// against the sum of its pauses and the time its bytes take on the wire (it
// must stay within 10% of that).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdlib>

#include "app/context/app_context.h"
#include "app/context/dialogs.h"
#include "app/main/app_windows.h"
#include "app/panel/panel_view_form.h"
#include "app/panel/show_runner.h"
#include "app/widgets/panel_picture_view.h"
#include "core/board/line_settings.h"
#include "core/panel/panel_show.h"
#include "core/picture/panel_picture.h"
#include "draining_pty.h"
#include "link/serial_link.h"
#include "support/full_project.h"
#include "support/recording_board.h"

namespace {

// A typical size of the view's window.
constexpr int kViewWidth = 1000;
constexpr int kViewHeight = 420;

QApplication& application() {
    static int argc = 1;
    static char name[] = "panel_view_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own globals may already be gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// One grid cell changes (its byte in the image), then the whole view is
// painted into an image: the most a redraw can cost, since the view itself
// repaints only the elements whose state changed.
void BM_ViewRepaintAfterOneGridChange(benchmark::State& state) {
    application();
    PanelPictureView view;
    view.resize(kViewWidth, kViewHeight);
    lumadex::DisplayImage image{};
    view.setPicture(lumadex::checkedPanelPicture(lumadex::test::fullProject()), image);
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    int cell = 0;
    for (auto _ : state) {
        const int address = cell / 8;
        image[static_cast<std::size_t>(address)] ^= static_cast<std::uint8_t>(0x80 >> (cell % 8));
        cell = (cell + 37) % 512;
        view.imageChanged(address, image);
        view.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["elements"] = static_cast<double>(view.picture()->elements().size());
}
BENCHMARK(BM_ViewRepaintAfterOneGridChange)->Unit(benchmark::kMicrosecond);

// The way a change takes in the program: a click on a grid cell reaches the
// open view as a listener of the grid, and the view's dirty part is painted
// into the window's offscreen backing store.
void BM_ViewFollowsAGridClick(benchmark::State& state) {
    application();
    QtDialogs dialogs;
    lumadex::test::RecordingBoard board;
    AppContext context;
    context.dialogs = &dialogs;
    context.board = &board;
    context.document.apply({"Full design", lumadex::DesignTable::Settings, -1},
                           [](lumadex::Project& p) {
                               p = lumadex::test::fullProject();
                               return lumadex::EditOutcome::done();
                           });
    AppWindows windows(context);
    if (state.range(0) != 0) windows.vfdForm->show();
    if (state.range(1) != 0) windows.vfdForm->openPanelView()->resize(kViewWidth, kViewHeight);
    QCoreApplication::processEvents();
    lumadex::PanelGrid& grid = windows.panel->grid();
    int cell = 0;
    for (auto _ : state) {
        grid.toggleCell(cell);
        cell = (cell + 37) % 512;
        QCoreApplication::processEvents();
        if (board.bytes.size() > (1u << 20)) {
            state.PauseTiming();
            board.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ViewFollowsAGridClick)
    ->ArgNames({"editor", "view"})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// A Show run on the serial link, the panel editor shown, without and with
// the view open: the wheel of the full design (50 points, 4 ms apart) and
// "Show Text" of its first message (16 ms a segment). The counters give the
// nominal time, pauses plus wire time, and the run's time against it.
void BM_ShowRunWithTheViewOpen(benchmark::State& state) {
    application();
    DrainingPty pty;
    SerialLink link;
    if (!link.OpenLink(QString::fromStdString(pty.path()))) {
        state.SkipWithError("the pseudo-terminal did not open");
        return;
    }
    QtDialogs dialogs;
    AppContext context;
    context.dialogs = &dialogs;
    context.board = &link;
    context.link = &link;
    context.document.apply({"Full design", lumadex::DesignTable::Settings, -1},
                           [](lumadex::Project& p) {
                               p = lumadex::test::fullProject();
                               return lumadex::EditOutcome::done();
                           });
    AppWindows windows(context);
    windows.vfdForm->show();
    if (state.range(1) != 0) windows.vfdForm->openPanelView()->resize(kViewWidth, kViewHeight);
    QCoreApplication::processEvents();

    lumadex::ShowSequence steps;
    if (state.range(0) == 0) {
        steps = lumadex::wheelShowSequence(context.project());
    } else {
        windows.panel->texts().showText(0, steps);
    }
    // What the run takes at the least: its pauses, and its bytes on the line
    // where a command would not fit into the pause before the next one.
    std::chrono::microseconds pauses{0};
    int commands = 0;
    for (const lumadex::ShowStep& s : steps) {
        pauses += s.duration();
        commands += s.kind != lumadex::ShowStep::Kind::Pause;
    }
    const double byteSeconds = 10.0 / lumadex::kBoardLine.baudRate;
    const double nominal = std::chrono::duration<double>(pauses).count() +
                           6 * byteSeconds;  // the last command after the last pause
    ShowRunner& runner = *windows.showRunner;
    double longest = 0;
    for (auto _ : state) {
        windows.panel->grid().turnAllOff();
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        runner.play(steps);
        while (runner.playing()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        longest = std::max(longest, took);
        state.SetIterationTime(took);
    }
    state.counters["commands"] = commands;
    state.counters["nominal_ms"] = nominal * 1000;
    state.counters["longest_vs_nominal"] = longest / nominal;
}
BENCHMARK(BM_ShowRunWithTheViewOpen)
    ->ArgNames({"text", "view"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
