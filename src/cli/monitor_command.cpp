// lumadex-cli monitor: what the board says, byte by byte, with what each byte
// completed, for watching a board or checking a capture in a script.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_command.h"
#include "cli/interrupts.h"
#include "cli/serial_device.h"
#include "core/board/hex_byte.h"
#include "core/board/receive_event_lines.h"
#include "core/board/receive_frame.h"
#include "core/keys/key_test.h"
#include "core/model/file_writer.h"
#include "core/model/project.h"
#include "core/textform/design_file.h"

namespace lumadex::cli {
namespace {

// The keys a design assigns, for naming the key reports.
struct DesignKeys {
    explicit DesignKeys(const Project& project)
        : panel(project, KeySource::Panel), remote(project, KeySource::Remote) {}
    KeyAssignments panel;
    KeyAssignments remote;
};

// The lines for one chunk of received bytes.
std::string describe(ReceiveFrame& frame, const unsigned char* bytes, ssize_t n,
                     const DesignKeys* keys) {
    std::string out;
    for (ssize_t i = 0; i < n; ++i) {
        out += hexByte(bytes[i]);
        out += '\n';
        const ReceiveEvents events = frame.OnByteReceived(bytes[i]);
        for (const std::string& line : keys ? receiveEventLines(events, keys->panel, keys->remote)
                                            : receiveEventLines(events)) {
            out += line;
            out += '\n';
        }
    }
    return out;
}

int runMonitor(const std::string& source, const std::string& design) {
    const bool fromDevice = source != kStandardStream;
    std::unique_ptr<DesignKeys> keys;
    if (!design.empty()) {
        Project project;
        const Status loaded = loadDesignFile(design, project);
        if (!loaded) return fail(loaded.message());
        keys = std::make_unique<DesignKeys>(project);
    }

    int fd = STDIN_FILENO;
    if (fromDevice) {
        std::string error;
        fd = openSerialDevice(source, error);
        if (fd < 0) return fail(source + ": " + error);
    }
    // Interrupts end a device monitor with success.
    InterruptGuard interrupts;
    ReceiveFrame frame;
    unsigned char buffer[4096];
    int status = kExitOk;
    for (;;) {
        const InterruptGuard::Wait wait = interrupts.waitReadable(fd, std::nullopt);
        if (wait == InterruptGuard::Wait::Interrupted) break;
        if (wait == InterruptGuard::Wait::Failed) {
            status = fail(source + ": " + std::strerror(errno));
            break;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // Lines that cannot be written end the monitor: nobody would see them.
            const Status written =
                writeStandardOutput(asBytes(describe(frame, buffer, n, keys.get())));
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

// monitor [DEVICE|-] [--design DESIGN]: a serial device at the link's
// settings, or a capture on standard input (the default).
Run addMonitor(CLI::App& parent, const Command& self) {
    struct Options {
        std::string source{kStandardStream};
        std::string design;
    };
    auto o = std::make_shared<Options>();
    CLI::App* sub = addSubcommand(parent, self);
    sub->add_option("DEVICE", o->source, "the serial device; - or nothing for standard input")
        ->type_name("");
    sub->add_option("--design", o->design, "name each key report's key as this design assigns it")
        ->type_name("DESIGN");
    return [o] { return runMonitor(o->source, o->design); };
}

}  // namespace lumadex::cli
