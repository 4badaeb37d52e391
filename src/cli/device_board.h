// The board on an open serial device, for the commands that send to it.
// Bytes go out in call order; a pause first waits until every byte written
// so far has left the line, so that the pause falls between the bytes on the
// wire and not only between the calls.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/board/board.h"

namespace lumadex::cli {

class DeviceBoard : public Board {
public:
    explicit DeviceBoard(int fd) : fd_(fd) {}

    void WriteByte(std::uint8_t b) override { pending_.push_back(b); }
    void Pause(std::chrono::microseconds duration) override;

    // Sends what is written so far and waits until it has left the line;
    // false once the device has refused a write (error() says why), after
    // which nothing more is sent.
    bool flush();
    // Sends what is left and waits until it has left; empty on success, else
    // the reason the device refused.
    std::string finish();
    const std::string& error() const { return error_; }

private:
    int fd_;
    std::vector<std::uint8_t> pending_;
    std::string error_;
};

// A board that only collects the bytes and skips every pause, for a dry run.
class DryRunBoard : public Board {
public:
    void WriteByte(std::uint8_t b) override { bytes.push_back(b); }
    void Pause(std::chrono::microseconds) override {}

    // One line per command: its six bytes in upper-case hexadecimal, separated
    // by single blanks.
    std::string lines() const;

    std::vector<std::uint8_t> bytes;
};

}  // namespace lumadex::cli
