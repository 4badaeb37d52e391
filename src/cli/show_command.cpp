// lumadex-cli show: lights one part of a design on a board - a message, a
// digit, an icon, the wheel, the direct-cross entries, or the whole display -
// or walks through every message, icon, digit or bound RAM bit, for bench and
// production tests. Everything is checked before the port is opened or
// anything printed; on the wire only Set display mode comes first, then the
// commands of the action exactly as the panel editor sends them on a freshly
// started program with the design loaded. Ctrl+C or SIGTERM stops it after
// the command on the wire and leaves the panel dark.
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli_command.h"
#include "cli/device_board.h"
#include "cli/interrupts.h"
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

// The longest --interval or --hold: a day, far beyond any test, and far
// inside what a clock can count.
constexpr long kLongestWait = 24L * 60 * 60 * 1000;

struct ShowOptions {
    std::string design;
    std::vector<std::string> what;  // WHAT and its NAME
    std::string port;
    int repeat = 1;
    long interval = 0;  // milliseconds
    long hold = 0;      // milliseconds
    bool dryRun = false;
    bool verbose = false;
};

// Tells the people at the panel which element of a walk lights: standard
// error shows the one lit now when it is a terminal, and with --verbose
// standard output gets one line per element.
class WalkAnnouncer {
public:
    WalkAnnouncer(const PanelShowPlan& plan, bool verbose)
        : plan_(plan), verbose_(verbose), terminal_(::isatty(STDERR_FILENO) == 1) {}

    // False when standard output refused the line (error() says why).
    bool lit(int run, std::size_t part) {
        const std::string name = utf8FromLatin1(plan_.run[part].name);
        if (terminal_) {
            std::string progress;
            if (plan_.runs > 1)
                progress +=
                    "run " + std::to_string(run + 1) + "/" + std::to_string(plan_.runs) + ", ";
            progress +=
                std::to_string(part + 1) + "/" + std::to_string(plan_.run.size()) + " " + name;
            std::cerr << "\r\033[K" << fitted(progress) << std::flush;
            shown_ = true;
        }
        if (verbose_) {
            const Status written = writeStandardOutput(asBytes(name + "\n"));
            if (!written) {
                error_ = written.message();
                return false;
            }
        }
        return true;
    }
    // Ends the terminal's line, so that the last element stays readable.
    void end() {
        if (shown_) std::cerr << "\n" << std::flush;
        shown_ = false;
    }
    const std::string& error() const { return error_; }

private:
    // The line cut to the terminal's width, so that the next one can take
    // its place.
    static std::string fitted(const std::string& line) {
        winsize size{};
        if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col < 2) return line;
        std::size_t columns = 0;
        for (std::size_t at = 0; at < line.size(); ++at) {
            // UTF-8 continuation bytes take no column of their own.
            if ((static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) continue;
            if (++columns == size.ws_col) return line.substr(0, at);
        }
        return line;
    }

    const PanelShowPlan& plan_;
    bool verbose_;
    bool terminal_;
    bool shown_ = false;
    std::string error_;
};

int runShow(const ShowOptions& o, const Command& self) {
    if (const std::string problem = showWordsProblem(o.what); !problem.empty())
        return usageError(self.name, problem);
    const std::optional<ShowWhat> what = showWhatFromWord(o.what[0]);
    const bool named = showWhatTakesName(*what);
    if (!o.dryRun && o.port.empty()) return usageError(self.name, "missing --port DEVICE");
    if (o.repeat < 1) return usageError(self.name, "--repeat needs a number of runs, 1 or more");
    if (o.interval < 0) return usageError(self.name, "--interval needs milliseconds, 0 or more");
    if (o.hold < 0) return usageError(self.name, "--hold needs milliseconds, 0 or more");
    if (o.interval > kLongestWait || o.hold > kLongestWait)
        return usageError(self.name, "--interval and --hold take at most " +
                                         std::to_string(kLongestWait) + " milliseconds (a day)");

    Project project;
    const Status loaded = loadDesignFile(o.design, project);
    if (!loaded) return fail(loaded.message());
    const auto checked = choosePanelShow(project, *what, named ? o.what[1] : std::string());
    if (const auto* refusal = std::get_if<PanelShowRefusal>(&checked))
        return fail(showRefusalText(o.design, o.what[0], *refusal));
    const PanelShowChoice& choice = std::get<PanelShowChoice>(checked);
    const PanelShowPlan plan = planPanelShow(
        project, choice,
        {o.repeat, std::chrono::milliseconds(o.interval), std::chrono::milliseconds(o.hold)});

    ReceiveFrame frame;
    if (o.dryRun) {
        DryRunBoard board;
        PanelGrid grid(project.header, board, frame);
        playPanelShow(plan, grid, board, {});
        const Status printed = writeStandardOutput(asBytes(board.lines()));
        if (!printed) return fail(printed.message());
        return kExitOk;
    }

    std::string error;
    const int fd = openSerialDevice(o.port, error);
    if (fd < 0) return fail(o.port + ": " + error);
    DeviceBoard board(fd);
    PanelGrid grid(project.header, board, frame);
    WalkAnnouncer announcer(plan, o.verbose);
    InterruptGuard interrupts;
    ShowPacing pacing;
    pacing.wait = [&](std::chrono::microseconds pause) {
        // The pause starts once the commands before it have left the line.
        if (pause.count() == 0) return interrupts.check();
        return board.flush() && interrupts.sleep(pause);
    };
    pacing.lit = [&](int run, std::size_t part) { return announcer.lit(run, part); };
    const bool played = playPanelShow(plan, grid, board, pacing);
    announcer.end();
    const bool interrupted = !interrupts.check();
    if ((!played || interrupted) && board.error().empty()) {
        // Stopped after a whole command: "Turn All Off" leaves the panel dark.
        grid.turnAllOff();
    }
    error = board.finish();
    ::close(fd);
    if (!error.empty()) return fail(o.port + ": " + error);
    if (interrupted) {
        std::cerr << "lumadex-cli: interrupted; the panel is turned off\n";
        return interrupts.exitStatus();
    }
    if (!announcer.error().empty()) return fail(announcer.error());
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
    if (!refusal.unknownName) {
        // A walk with nothing to light is a fault of the design.
        const std::optional<ShowWhat> what = showWhatFromWord(word);
        if (what && showWhatIsWalk(*what)) return design + ": " + refusal.message;
        return refusal.message;
    }
    const std::string kind = word + "s";
    std::string out = refusal.message;
    if (refusal.names.empty()) return out + "; " + design + " has no " + kind;
    out += "; the " + kind + " in " + design + " are:";
    for (const std::string& name : refusal.names) out += "\n  " + name;
    return out;
}

// show DESIGN --port DEVICE WHAT [NAME] [--repeat N] [--interval MS] [--hold MS] [--verbose]
// [--dry-run]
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
    sub->add_option("--hold", o->hold,
                    "leave the panel lit MS milliseconds after each action or walk element")
        ->type_name("MS");
    sub->add_flag("--verbose", o->verbose,
                  "print the name of each element of a walk as it lights, one line each");
    sub->add_flag("--dry-run", o->dryRun,
                  "print the commands, one line of six bytes each, instead of sending them");
    return [o, &self] { return runShow(*o, self); };
}

}  // namespace lumadex::cli
