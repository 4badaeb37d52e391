// A board for tests: records every byte and every pause instead of sending.
// A pause waited out by the caller (PauseBegins) is recorded as one the board
// waits itself, so that a run paced by a timer reads the same as one that
// blocks.
#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/board/board.h"

namespace lumadex::test {

class RecordingBoard : public Board {
public:
    void WriteByte(std::uint8_t b) override { bytes.push_back(b); }
    void Pause(std::chrono::microseconds d) override {
        pauses.push_back(d);
        pauseAfterByte.push_back(bytes.size());
    }
    void PauseBegins(std::chrono::microseconds d) override { Pause(d); }
    void clear() {
        bytes.clear();
        pauses.clear();
        pauseAfterByte.clear();
    }

    std::vector<std::uint8_t> bytes;
    std::vector<std::chrono::microseconds> pauses;
    std::vector<std::size_t> pauseAfterByte;  // bytes written before each pause
};

using Bytes = std::vector<std::uint8_t>;

// The six bytes of one board command, for building expectations.
inline Bytes command(std::uint8_t code, std::uint8_t a, std::uint8_t b) {
    return {0x50, code, 0x50, a, 0x50, b};
}

// Byte runs one after the other, for expectations of several commands.
inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace lumadex::test
