// lumadex-cli show: lights one part of a design on a board - a message, a
// digit, an icon, the wheel, the direct-cross entries, or the whole display -
// for bench and production tests. Everything is checked before the port is
// opened or anything printed; on the wire only Set display mode comes first,
// then the commands of the action exactly as the panel editor sends them on a
// freshly started program with the design loaded.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "cli/cli_command.h"
#include "cli/serial_device.h"
#include "core/board/board.h"
#include "core/board/receive_frame.h"
#include "core/model/file_writer.h"
#include "core/model/project.h"
#include "core/panel/panel_grid.h"
#include "core/panel/panel_show.h"
#include "core/textform/design_file.h"

namespace lumadex::cli {

namespace {

struct ShowOptions {
    std::string design;
    std::vector<std::string> what;  // WHAT and its NAME
    std::string port;
    int repeat = 1;
    long interval = 0;  // milliseconds
    bool dryRun = false;
};

// A board on an open serial device. Bytes go out in call order; a pause
// first waits until every byte written so far has left the line, so that the
// pause falls between the bytes on the wire and not only between the calls.
class DeviceBoard : public Board {
public:
    explicit DeviceBoard(int fd) : fd_(fd) {}

    void WriteByte(std::uint8_t b) override { pending_.push_back(b); }
    void Pause(std::chrono::microseconds duration) override {
        drain();
        if (error_.empty()) std::this_thread::sleep_for(duration);
    }

    // Sends what is left and waits until it has left; empty on success, else
    // the reason the device refused.
    std::string finish() {
        drain();
        return error_;
    }

private:
    void drain() {
        std::size_t done = 0;
        while (error_.empty() && done < pending_.size()) {
            const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (n < 0 && errno != EINTR)
                error_ = std::string("write failed: ") + std::strerror(errno);
        }
        pending_.clear();
        if (error_.empty() && ::tcdrain(fd_) != 0 && errno != EINTR)
            error_ = std::string("write failed: ") + std::strerror(errno);
    }

    int fd_;
    std::vector<std::uint8_t> pending_;
    std::string error_;
};

// A board that only collects the commands and skips every pause.
class DryRunBoard : public Board {
public:
    void WriteByte(std::uint8_t b) override { bytes.push_back(b); }
    void Pause(std::chrono::microseconds) override {}

    // One line per command: its six bytes in upper-case hexadecimal, separated
    // by single blanks.
    std::string lines() const {
        std::string out;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            out += hexDigits(bytes[i]);
            out += (i % 6 == 5 || i + 1 == bytes.size()) ? '\n' : ' ';
        }
        return out;
    }

    std::vector<std::uint8_t> bytes;

private:
    static std::string hexDigits(std::uint8_t b) {
        static const char digits[] = "0123456789ABCDEF";
        return {digits[b >> 4], digits[b & 0x0F]};
    }
};

int runShow(const ShowOptions& o, const Command& self) {
    if (const std::string problem = showWordsProblem(o.what); !problem.empty())
        return usageError(self.name, problem);
    const std::optional<ShowWhat> what = showWhatFromWord(o.what[0]);
    const bool named = showWhatTakesName(*what);
    if (!o.dryRun && o.port.empty()) return usageError(self.name, "missing --port DEVICE");
    if (o.repeat < 1) return usageError(self.name, "--repeat needs a number of runs, 1 or more");
    if (o.interval < 0) return usageError(self.name, "--interval needs milliseconds, 0 or more");

    Project project;
    const Status loaded = loadDesignFile(o.design, project);
    if (!loaded) return fail(loaded.message());
    const auto checked = choosePanelShow(project, *what, named ? o.what[1] : std::string());
    if (const auto* refusal = std::get_if<PanelShowRefusal>(&checked))
        return fail(showRefusalText(o.design, o.what[0], *refusal));
    const PanelShowChoice& choice = std::get<PanelShowChoice>(checked);
    const ShowRepeat repeat{o.repeat, std::chrono::milliseconds(o.interval)};

    ReceiveFrame frame;
    if (o.dryRun) {
        DryRunBoard board;
        PanelGrid grid(project.header, board, frame);
        runPanelShow(project, choice, grid, board, repeat);
        const Status printed = writeStandardOutput(asBytes(board.lines()));
        if (!printed) return fail(printed.message());
        return kExitOk;
    }

    std::string error;
    const int fd = openSerialDevice(o.port, error);
    if (fd < 0) return fail(o.port + ": " + error);
    DeviceBoard board(fd);
    PanelGrid grid(project.header, board, frame);
    runPanelShow(project, choice, grid, board, repeat);
    error = board.finish();
    ::close(fd);
    if (!error.empty()) return fail(o.port + ": " + error);
    return kExitOk;
}

}  // namespace

std::string showWordsProblem(const std::vector<std::string>& what) {
    if (what.empty()) return "missing WHAT";
    const std::optional<ShowWhat> action = showWhatFromWord(what[0]);
    if (!action) return "unknown WHAT '" + what[0] + "'";
    const bool named = showWhatTakesName(*action);
    if (named && what.size() < 2) return what[0] + " needs a NAME";
    if (what.size() > (named ? 2u : 1u)) return "unexpected argument '" + what.back() + "'";
    return {};
}

std::string showRefusalText(const std::string& design, const std::string& word,
                            const PanelShowRefusal& refusal) {
    // An unknown name comes with the names there are; other refusals ("This
    // Icon is empty!") are the page's own words.
    if (!refusal.unknownName) return refusal.message;
    const std::string kind = word + "s";
    std::string out = refusal.message;
    if (refusal.names.empty()) return out + "; " + design + " has no " + kind;
    out += "; the " + kind + " in " + design + " are:";
    for (const std::string& name : refusal.names) out += "\n  " + name;
    return out;
}

// show DESIGN --port DEVICE WHAT [NAME] [--repeat N] [--interval MS] [--dry-run]
Run addShow(CLI::App& parent, const Command& self) {
    auto o = std::make_shared<ShowOptions>();
    CLI::App* sub = addSubcommand(parent, self);
    addDesignArgument(sub, o->design);
    sub->add_option("WHAT", o->what, "what to light, with its NAME where it takes one")
        ->type_name("");
    sub->add_option("--port", o->port, "the serial device of the board")->type_name("DEVICE");
    sub->add_option("--repeat", o->repeat,
                    "run the action N times, with \"Turn All Off\" between runs")
        ->type_name("N");
    sub->add_option("--interval", o->interval, "wait MS milliseconds after each \"Turn All Off\"")
        ->type_name("MS");
    sub->add_flag("--dry-run", o->dryRun,
                  "print the commands, one line of six bytes each, instead of sending them");
    return [o, &self] { return runShow(*o, self); };
}

}  // namespace lumadex::cli
