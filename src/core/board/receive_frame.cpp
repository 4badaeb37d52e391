/*
 * Collects received bytes into a six-byte frame: acknowledgement pairs are tested at positions 0
 * and 1, reports by the markers at 2 and 3 with the value at 4. A recognised frame restarts the
 * count; an unrecognised full one stays stuck until ResetReceiveFrame, and the listener hears each
 * change of stuck.
 */
#include "core/board/receive_frame.h"

#include <limits>

namespace lumadex {

bool isAcknowledgement(std::uint8_t first, std::uint8_t second) {
    if (first != second) return false;
    return first == kCmdWriteRam || first == kCmdAllSegments || first == kCmdSetDisplayMode ||
           first == kCmdKeyConnect;
}

ReceiveEvents ReceiveFrame::OnByteReceived(std::uint8_t b) {
    ReceiveEvents events;
    const bool wasStuck = stuck();
    if (count_ < kFrameSize) frame_[static_cast<std::size_t>(count_)] = b;
    // A stuck frame keeps counting; the count saturates rather than overflow.
    if (count_ < std::numeric_limits<int>::max()) ++count_;

    // Tested after every byte on whatever positions 0 and 1 hold, including bytes left from an
    // earlier frame, so a pair can restart the count mid-frame.
    if (isAcknowledgement(frame_[0], frame_[1])) {
        count_ = 0;
        events.acknowledged = true;
    }
    if (count_ == kFrameSize) {
        const std::uint8_t p2 = frame_[2], p3 = frame_[3], value = frame_[4];
        auto either = [&](std::uint8_t v) { return p2 == v || p3 == v; };
        if (p2 == 0x0F && p3 == 0x0F) events.panelKey = value;
        if (either(0xF1)) events.irCustomCode = value;
        if (either(0xF2)) events.irSubCustomCode = value;
        if (either(0xF3)) events.irKeyValue = value;
        // A full frame without a marker leaves count_ at 6, so the frame is stuck.
        if (events.anyReport()) count_ = 0;
    }
    if (wasStuck != stuck() && stuckListener_) stuckListener_(stuck());
    return events;
}

void ReceiveFrame::ResetReceiveFrame() {
    const bool wasStuck = stuck();
    count_ = 0;
    if (wasStuck && stuckListener_) stuckListener_(false);
}

void KeyConnect(Board& board, ReceiveFrame& frame) {
    SendBoardCommand(board, kCmdKeyConnect, 1, 1);
    SendLinkReset(board);
    frame.ResetReceiveFrame();
}

}  // namespace lumadex
