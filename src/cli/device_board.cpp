/*
 * Holds bytes written to the serial board until a pause, flush or finish, then writes them and
 * waits for them to drain. The dry-run board formats its collected bytes as hex lines.
 */
#include "cli/device_board.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace lumadex::cli {

void DeviceBoard::Pause(std::chrono::microseconds duration) {
    // Once a flush has failed the sleep is skipped.
    if (flush()) std::this_thread::sleep_for(duration);
}

bool DeviceBoard::flush() {
    std::size_t done = 0;
    while (error_.empty() && done < pending_.size()) {
        // A short write advances done; EINTR or a zero count tries again.
        const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            error_ = std::string("write failed: ") + std::strerror(errno);
    }
    // The buffer is dropped even after an error, so nothing queued is sent later.
    pending_.clear();
    if (error_.empty() && ::tcdrain(fd_) != 0 && errno != EINTR)
        error_ = std::string("write failed: ") + std::strerror(errno);
    return error_.empty();
}

std::string DeviceBoard::finish() {
    flush();
    return error_;
}

std::string DryRunBoard::lines() const {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0F];
        // Every sixth byte, or the last byte, ends a line: eight bytes give a line of six and a
        // line of two.
        out += (i % 6 == 5 || i + 1 == bytes.size()) ? '\n' : ' ';
    }
    return out;
}

}  // namespace lumadex::cli
