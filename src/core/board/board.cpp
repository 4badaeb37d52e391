/*
 * Sends board commands and the link reset through a Board as single bytes, and turns pause weights
 * into pauses; the Board implementation decides where the bytes go.
 */
#include "core/board/board.h"

namespace lumadex {

void SendBoardCommand(Board& board, std::uint8_t code, std::uint8_t a, std::uint8_t b) {
    board.WriteByte(kCommandPrefix);
    board.WriteByte(code);
    board.WriteByte(kCommandPrefix);
    board.WriteByte(a);
    board.WriteByte(kCommandPrefix);
    board.WriteByte(b);
}

void SendLinkReset(Board& board) {
    board.WriteByte(0x02);
    board.WriteByte(0x00);
    board.Pause(kLinkResetPause);
    board.WriteByte(0x00);
    board.WriteByte(0x13);
    board.WriteByte(0x01);
    board.WriteByte(0x00);
}

void PauseWeight(Board& board, int weight) {
    // Weights of zero or below send no pause; weight 64 blocks for 64 x 125 us = 8 ms.
    if (weight > 0) board.Pause(kPauseUnit * weight);
}

}  // namespace lumadex
