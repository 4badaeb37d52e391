// The receive frame alone, in bytes per second, over what a talkative board
// sends: acknowledgements, key and IR reports, and unknown frames.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/board/receive_frame.h"

namespace {

void BM_ReceiveFrame(benchmark::State& state) {
    static const std::uint8_t pattern[] = {0x21, 0x21, 0x00, 0x00, 0x0F, 0x0F, 0x1C, 0x00, 0x00,
                                           0x00, 0xF1, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF2, 0x00,
                                           0xFF, 0x00, 0x00, 0x00, 0xF1, 0xF3, 0x45, 0x00, 0x26,
                                           0x26, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    std::vector<std::uint8_t> traffic(64 * 1024);
    for (std::size_t i = 0; i < traffic.size(); ++i) traffic[i] = pattern[i % sizeof pattern];
    lumadex::ReceiveFrame frame;
    for (auto _ : state) {
        for (const std::uint8_t b : traffic) {
            benchmark::DoNotOptimize(frame.OnByteReceived(b));
            // "Reset RS232" after a frame the receiver does not know.
            if (frame.stuck()) frame.ResetReceiveFrame();
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(traffic.size()));
}
BENCHMARK(BM_ReceiveFrame);

}  // namespace
