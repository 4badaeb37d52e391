// What the editors need of the player board: single bytes written to the link
// and a pause that paces a run of commands. The serial link implements it over
// the real port; tests implement it by recording the bytes and skipping pauses.
#pragma once

#include <chrono>
#include <cstdint>

namespace lumadex {

class Board {
public:
    virtual ~Board() = default;
    // Fire and forget: bytes go out in call order; with no port open they are lost.
    virtual void WriteByte(std::uint8_t b) = 0;
    // Blocks the caller for about this long so that the board keeps up.
    virtual void Pause(std::chrono::microseconds duration) = 0;
    // A pause of this length begins now, and the caller waits it out on its
    // own without blocking (the program's Show runs wait on a timer). The
    // link hands what is still queued to the line first, so that the pause
    // falls between the bytes on the wire and not only between the calls.
    virtual void PauseBegins(std::chrono::microseconds /*duration*/) {}
};

// Board command codes; each command goes out as 0x50 code 0x50 a 0x50 b.
inline constexpr std::uint8_t kCommandPrefix = 0x50;
inline constexpr std::uint8_t kCmdWriteRam = 0x21;
inline constexpr std::uint8_t kCmdAllSegments = 0x22;
inline constexpr std::uint8_t kCmdSetDisplayMode = 0x23;
inline constexpr std::uint8_t kCmdSetLeds = 0x24;
inline constexpr std::uint8_t kCmdKeyConnect = 0x26;

void SendBoardCommand(Board& board, std::uint8_t code, std::uint8_t a, std::uint8_t b);

// A board command as data, for runs of commands worked out before they go.
struct BoardCommand {
    std::uint8_t code = 0, a = 0, b = 0;
    friend bool operator==(const BoardCommand&, const BoardCommand&) = default;
};
inline void SendBoardCommand(Board& board, const BoardCommand& c) {
    SendBoardCommand(board, c.code, c.a, c.b);
}

// The raw link reset sequence 02 00, a short pause, 00 13 01 00 (no prefixes).
void SendLinkReset(Board& board);
inline constexpr std::chrono::microseconds kLinkResetPause{5000};

// The pages pace their Show operations with pauses given as weights (32, 64,
// 127, 128); one weight unit lasts this long, so weight 32 is about 4 ms.
inline constexpr std::chrono::microseconds kPauseUnit{125};
void PauseWeight(Board& board, int weight);

}  // namespace lumadex
