// The board's replies: acknowledgement pairs and six-byte reports carrying
// front-panel key codes and infrared remote codes. The frame collects bytes
// as they arrive and says what each byte completed; it knows nothing of
// windows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "core/board/board.h"

namespace lumadex {

// What one received byte completed. Several reports can come from one frame
// (0xF1 at position 2 and 0xF3 at position 3 set both the custom code and the
// key value).
struct ReceiveEvents {
    bool acknowledged = false;             // positions 0 and 1 formed an acknowledgement pair
    std::optional<std::uint8_t> panelKey;  // front-panel key report: positions 2 and 3 both 0x0F
    std::optional<std::uint8_t> irCustomCode;     // either position is 0xF1
    std::optional<std::uint8_t> irSubCustomCode;  // either position is 0xF2
    std::optional<std::uint8_t> irKeyValue;       // either position is 0xF3

    bool anyReport() const { return panelKey || irCustomCode || irSubCustomCode || irKeyValue; }
};

class ReceiveFrame {
public:
    static constexpr int kFrameSize = 6;

    // Stores the byte at the current count and tests the frame. Frame bytes
    // are never cleared, so positions the current frame has not rewritten yet
    // still hold earlier bytes. After an unrecognised six-byte frame the count
    // stays at 6 or more ("stuck") until ResetReceiveFrame; bytes that arrive
    // then are counted but not stored.
    ReceiveEvents OnByteReceived(std::uint8_t b);

    // Sets the count to 0; the frame bytes stay.
    void ResetReceiveFrame();

    int count() const { return count_; }
    bool stuck() const { return count_ >= kFrameSize; }
    const std::array<std::uint8_t, kFrameSize>& bytes() const { return frame_; }

    // Told once when the frame gets stuck (true) and once when a reset frees
    // it (false), whoever resets it, so that a window can say that reports
    // are being ignored for as long as that lasts. Runs on the thread that
    // receives and resets.
    void setStuckListener(std::function<void(bool stuck)> listener) {
        stuckListener_ = std::move(listener);
    }

private:
    std::array<std::uint8_t, kFrameSize> frame_{};
    int count_ = 0;
    std::function<void(bool)> stuckListener_;
};

// True for the values that come back as acknowledgement pairs: the codes of
// Write RAM byte, All segments, Set display mode and Key connect.
bool isAcknowledgement(std::uint8_t first, std::uint8_t second);

// "Connect Key": Key connect 1, 1, then the link reset sequence, then a fresh frame.
void KeyConnect(Board& board, ReceiveFrame& frame);

}  // namespace lumadex
