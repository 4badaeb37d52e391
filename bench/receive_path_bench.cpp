// The receive path in bytes per second: the receive frame with the "Receive
// Data" lines, and the whole window side (frame, lines, key windows and the
// list on screen) with a long list already shown. The board sends at most
// 11,520 bytes a second (115200 baud, 10 bits a byte).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <memory>

#include "app/context/app_context.h"
#include "app/context/dialogs.h"
#include "app/main/app_windows.h"
#include "app/main/receive_data_model.h"
#include "core/board/receive_frame.h"

namespace {

// What a talkative board sends: acknowledgements, key and IR reports, and a
// frame the receiver does not know followed by a reset now and then.
QByteArray boardTraffic(int size) {
    static const unsigned char pattern[] = {0x21, 0x21, 0x00, 0x00, 0x0F, 0x0F, 0x1C, 0x00, 0x00,
                                            0x00, 0xF1, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF2, 0x00,
                                            0xFF, 0x00, 0x00, 0x00, 0xF1, 0xF3, 0x45, 0x00, 0x26,
                                            0x26, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i) out[i] = char(pattern[i % sizeof pattern]);
    return out;
}

void feed(lumadex::ReceiveFrame& frame, const QByteArray& bytes) {
    for (const char c : bytes) {
        const lumadex::ReceiveEvents e = frame.OnByteReceived(static_cast<std::uint8_t>(c));
        benchmark::DoNotOptimize(e);
        if (frame.stuck()) frame.ResetReceiveFrame();
    }
}

// The frame and the list's lines, in chunks as the port delivers them.
void BM_ReceiveFrameAndList(benchmark::State& state) {
    const int chunkSize = static_cast<int>(state.range(0));
    const QByteArray chunk = boardTraffic(chunkSize);
    lumadex::ReceiveFrame frame;
    ReceiveDataModel list;
    for (auto _ : state) {
        list.append(chunk);
        feed(frame, chunk);
        if (list.size() > (1 << 24)) {
            state.PauseTiming();
            list.clear();
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(state.iterations() * chunkSize);
}
BENCHMARK(BM_ReceiveFrameAndList)->Arg(8)->Arg(64)->Arg(4096);

class NoBoard : public lumadex::Board {
public:
    void WriteByte(std::uint8_t) override {}
    void Pause(std::chrono::microseconds) override {}
};

QApplication& application() {
    static int argc = 1;
    static char name[] = "receive_path_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own globals may already be gone, and
    // tearing the application down then crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Everything a chunk does on the window thread, the list on screen and
// redrawn after every chunk, with a million lines already listed.
void BM_ReceivePathOnScreen(benchmark::State& state) {
    application();
    const int chunkSize = static_cast<int>(state.range(0));
    QtDialogs dialogs;
    NoBoard board;
    AppContext context;
    context.dialogs = &dialogs;
    context.board = &board;
    AppWindows windows(context);
    windows.mainForm->show();
    windows.receiveDispatcher->deliver(boardTraffic(1'000'000));
    QCoreApplication::processEvents();
    const QByteArray chunk = boardTraffic(chunkSize);
    for (auto _ : state) {
        windows.receiveDispatcher->deliver(chunk);
        if (context.receiveFrame.stuck()) context.receiveFrame.ResetReceiveFrame();
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * chunkSize);
    state.counters["lines"] = windows.mainForm->receiveData().size();
}
BENCHMARK(BM_ReceivePathOnScreen)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
