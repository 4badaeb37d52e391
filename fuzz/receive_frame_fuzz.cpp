// The receive frame over arbitrary byte streams from the board, with resets
// from the window side in between. Beside the sanitizers' checks it compares
// every byte's outcome with a plain model of the protocol: every byte is kept
// at the position its count gives, however far past the six examined
// positions that is, so a fault in the frame's own bounded storage (a byte
// written where it must not be, or not where it must) shows as a difference.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/board/hex_byte.h"
#include "core/board/receive_event_lines.h"
#include "core/board/receive_frame.h"

namespace {

struct Model {
    // Every byte stored since the start, at its count; never cleared, so the
    // positions a frame has not rewritten yet hold earlier bytes (zero at start).
    std::vector<std::uint8_t> stored = std::vector<std::uint8_t>(6, 0);
    std::size_t count = 0;

    lumadex::ReceiveEvents receive(std::uint8_t b) {
        if (stored.size() <= count) stored.resize(count + 1, 0);
        stored[count] = b;
        ++count;
        lumadex::ReceiveEvents e;
        const std::uint8_t p0 = stored[0], p1 = stored[1];
        if (p0 == p1 && (p0 == 0x21 || p0 == 0x22 || p0 == 0x23 || p0 == 0x26)) {
            count = 0;
            e.acknowledged = true;
        }
        if (count == 6) {
            const std::uint8_t p2 = stored[2], p3 = stored[3], v = stored[4];
            if (p2 == 0x0F && p3 == 0x0F) e.panelKey = v;
            if (p2 == 0xF1 || p3 == 0xF1) e.irCustomCode = v;
            if (p2 == 0xF2 || p3 == 0xF2) e.irSubCustomCode = v;
            if (p2 == 0xF3 || p3 == 0xF3) e.irKeyValue = v;
            if (e.anyReport()) count = 0;
        }
        return e;
    }
};

bool same(const lumadex::ReceiveEvents& a, const lumadex::ReceiveEvents& b) {
    return a.acknowledged == b.acknowledged && a.panelKey == b.panelKey &&
           a.irCustomCode == b.irCustomCode && a.irSubCustomCode == b.irSubCustomCode &&
           a.irKeyValue == b.irKeyValue;
}

}  // namespace

// The first byte sets how often the window side resets the frame (0: never);
// the rest is the stream from the board.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned resetEvery = data[0];
    lumadex::ReceiveFrame frame;
    Model model;
    for (std::size_t i = 1; i < size; ++i) {
        if (resetEvery != 0 && i % resetEvery == 0) {
            frame.ResetReceiveFrame();
            model.count = 0;
        }
        const lumadex::ReceiveEvents got = frame.OnByteReceived(data[i]);
        const lumadex::ReceiveEvents want = model.receive(data[i]);
        if (!same(got, want) || static_cast<std::size_t>(frame.count()) != model.count)
            std::abort();
        if (frame.stuck() != (model.count >= 6)) std::abort();
        for (std::size_t p = 0; p < 6; ++p)
            if (frame.bytes()[p] != model.stored[p]) std::abort();
        // Every event prints as one line, reports with their value.
        const auto lines = lumadex::receiveEventLines(got);
        const std::size_t expected = (got.acknowledged ? 1 : 0) + (got.panelKey ? 1 : 0) +
                                     (got.irCustomCode ? 1 : 0) + (got.irSubCustomCode ? 1 : 0) +
                                     (got.irKeyValue ? 1 : 0);
        if (lines.size() != expected) std::abort();
        if (lumadex::hexByte(data[i]).size() != 4) std::abort();
    }
    return 0;
}
