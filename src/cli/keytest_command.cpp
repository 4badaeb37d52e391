// lumadex-cli keytest: the key test of a panel test station. It asks the
// board to report keys as the key windows' "Connect Key" does, lists the keys
// the design assigns, and tells each one as the operator presses it, until
// every key has been seen (exit 0) or the time is up (exit 1, naming the keys
// not seen). What a report means is decided in core; this file talks to the
// port and prints.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "cli/cli_command.h"
#include "cli/device_board.h"
#include "cli/interrupts.h"
#include "cli/serial_device.h"
#include "core/keys/key_test.h"
#include "core/model/file_writer.h"
#include "core/model/project.h"
#include "core/textform/design_file.h"

namespace lumadex::cli {

namespace {

// The longest --timeout: a day.
constexpr double kLongestTimeout = 24 * 60 * 60;

struct KeytestOptions {
    std::string design;
    std::string port;
    bool remote = false;
    double timeout = 60;  // seconds
    bool json = false;
};

std::string secondsText(double seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

int runKeytest(const KeytestOptions& o, const Command& self) {
    if (!(o.timeout > 0) || o.timeout > kLongestTimeout)
        return usageError(self.name, "--timeout needs seconds, more than 0 and at most " +
                                         secondsText(kLongestTimeout));
    Project project;
    const Status loaded = loadDesignFile(o.design, project);
    if (!loaded) return fail(loaded.message());
    KeyTest test(project, o.remote ? KeySource::Remote : KeySource::Panel);
    if (test.keys().empty())
        return fail(o.design + ": no " + (o.remote ? "remote" : "front-panel") +
                    " key has a name assigned");

    std::string error;
    const int fd = openSerialDevice(o.port, error);
    if (fd < 0) return fail(o.port + ": " + error);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    InterruptGuard interrupts;
    DeviceBoard board(fd);
    test.connect(board);
    if (!board.flush()) return fail(o.port + ": " + board.error());

    auto print = [&](const std::string& text) {
        const Status written = writeStandardOutput(asBytes(text));
        if (!written) error = written.message();
        return bool(written);
    };
    if (!print(o.json ? keyTestStartJson(test) : keyTestStartText(test))) return fail(error);

    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(o.timeout));
    KeyTestEnd end = KeyTestEnd::Complete;
    unsigned char buffer[256];
    while (!test.complete()) {
        const auto left = deadline - std::chrono::steady_clock::now();
        const InterruptGuard::Wait wait =
            left.count() > 0 ? interrupts.waitReadable(fd, left) : InterruptGuard::Wait::TimedOut;
        if (wait == InterruptGuard::Wait::Interrupted) {
            end = KeyTestEnd::Interrupted;
            break;
        }
        if (wait == InterruptGuard::Wait::TimedOut) {
            end = KeyTestEnd::Timeout;
            break;
        }
        if (wait == InterruptGuard::Wait::Failed) return fail(o.port + ": " + std::strerror(errno));
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno == EIO)) return fail(o.port + ": the device was closed");
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return fail(o.port + ": " + std::strerror(errno));
        }
        // Every byte counts, also those after the last key: the test ends
        // with the chunk that completed it.
        std::string lines;
        for (ssize_t i = 0; i < n; ++i)
            for (const KeyTestEvent& event : test.byteReceived(buffer[i]))
                lines += o.json ? keyTestEventJson(test, event) : keyTestEventText(test, event);
        if (!lines.empty() && !print(lines)) return fail(error);
    }
    if (!print(o.json ? keyTestEndJson(test, end) : keyTestEndText(test, end))) return fail(error);
    if (end == KeyTestEnd::Complete) return kExitOk;
    const std::string notSeen = std::to_string(test.missing().size()) + " of " +
                                std::to_string(test.keys().size()) + " keys not seen";
    if (end == KeyTestEnd::Interrupted) {
        std::cerr << "lumadex-cli: interrupted; " << notSeen << "\n";
        return interrupts.exitStatus();
    }
    return fail(notSeen + " within " + secondsText(o.timeout) + " s");
}

}  // namespace

// keytest DESIGN --port DEVICE [--ir] [--timeout S] [--json]
Run addKeytest(CLI::App& parent, const Command& self) {
    auto o = std::make_shared<KeytestOptions>();
    CLI::App* sub = addSubcommand(parent, self);
    addDesignArgument(sub, o->design);
    sub->add_option("--port", o->port, "the serial device of the board")
        ->required()
        ->type_name("DEVICE");
    sub->add_flag("--ir", o->remote, "test the remote's keys instead of the front panel's");
    sub->add_option("--timeout", o->timeout, "give up after S seconds (default 60)")
        ->type_name("S");
    sub->add_flag("--json", o->json, "print one JSON object per event, for a test station");
    return [o, &self] { return runKeytest(*o, self); };
}

}  // namespace lumadex::cli
