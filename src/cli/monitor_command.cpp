// lumadex-cli monitor: what the board says, byte by byte, with what each byte
// completed, for watching a board or checking a capture in a script.
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "cli/cli_command.h"
#include "cli/serial_device.h"
#include "core/board/hex_byte.h"
#include "core/board/receive_event_lines.h"
#include "core/board/receive_frame.h"
#include "core/model/file_writer.h"

namespace lumadex::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

// Interrupts end a device monitor with success. They are blocked except
// while waiting for input, so one that comes between two reads is not lost.
struct InterruptGuard {
    InterruptGuard() {
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt);
        sigaction(SIGTERM, &action, &oldTerm);
        sigset_t block;
        sigemptyset(&block);
        sigaddset(&block, SIGINT);
        sigaddset(&block, SIGTERM);
        sigprocmask(SIG_BLOCK, &block, &waitMask);
        sigdelset(&waitMask, SIGINT);
        sigdelset(&waitMask, SIGTERM);
    }
    ~InterruptGuard() {
        sigprocmask(SIG_SETMASK, &waitMask, nullptr);
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGTERM, &oldTerm, nullptr);
    }
    struct sigaction oldInt {
    }, oldTerm{};
    sigset_t waitMask{};  // the mask in force while waiting for input
};

// The lines for one chunk of received bytes.
std::string describe(ReceiveFrame& frame, const unsigned char* bytes, ssize_t n) {
    std::string out;
    for (ssize_t i = 0; i < n; ++i) {
        out += hexByte(bytes[i]);
        out += '\n';
        for (const std::string& line : receiveEventLines(frame.OnByteReceived(bytes[i]))) {
            out += line;
            out += '\n';
        }
    }
    return out;
}

int runMonitor(const std::string& source) {
    const bool fromDevice = source != kStandardStream;

    int fd = STDIN_FILENO;
    if (fromDevice) {
        std::string error;
        fd = openSerialDevice(source, error);
        if (fd < 0) return fail(source + ": " + error);
    }
    InterruptGuard guard;
    ReceiveFrame frame;
    unsigned char buffer[4096];
    int status = kExitOk;
    while (!interrupted) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        if (pselect(fd + 1, &readable, nullptr, nullptr, nullptr, &guard.waitMask) < 0) {
            if (errno == EINTR) continue;
            status = fail(source + ": " + std::strerror(errno));
            break;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // Lines that cannot be written end the monitor: nobody would see them.
            const Status written = writeStandardOutput(asBytes(describe(frame, buffer, n)));
            if (!written) {
                status = fail(written.message());
                break;
            }
        } else if (n == 0 && !fromDevice) {
            break;  // the end of the capture
        } else if (n == 0 || errno == EIO) {
            // A device that hangs up (a USB adapter pulled, the far end of a
            // pseudo-terminal closed) reads as an end or as EIO.
            status = fail(source + ": the device was closed");
            break;
        } else if (errno != EINTR && errno != EAGAIN) {
            status = fail(source + ": " + std::strerror(errno));
            break;
        }
    }
    if (fromDevice) ::close(fd);
    return status;
}

}  // namespace

// monitor [DEVICE|-]: a serial device at the link's settings, or a capture on
// standard input (the default).
Run addMonitor(CLI::App& parent, const Command& self) {
    auto source = std::make_shared<std::string>(kStandardStream);
    CLI::App* sub = addSubcommand(parent, self);
    sub->add_option("DEVICE", *source, "the serial device; - or nothing for standard input")
        ->type_name("");
    return [source] { return runMonitor(*source); };
}

}  // namespace lumadex::cli
