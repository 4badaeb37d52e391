// lumadex-cli show, run as a real process against a pseudo-terminal that
// stands in for the board: what arrives is compared with what the panel
// editor's pages send for the same action on a fresh grid, the dry run with
// what is sent, and every refusal with silence on the line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/board/receive_frame.h"
#include "core/edit/project_document.h"
#include "core/model/project.h"
#include "core/model/project_file.h"
#include "core/panel/cross_direct_editor.h"
#include "core/panel/font_editor.h"
#include "core/panel/grid_cell.h"
#include "core/panel/icon_editor.h"
#include "core/panel/panel_grid.h"
#include "core/panel/panel_setup.h"
#include "core/panel/show_sequence.h"
#include "core/panel/text_editor.h"
#include "core/textform/design_file.h"
#include "support/cli_runner.h"
#include "support/recording_board.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

using test::Bytes;
using test::command;
using test::concat;
using test::RecordingBoard;

constexpr auto kPatience = std::chrono::seconds(20);

// The board's side of a pseudo-terminal, cooked as a terminal starts: a
// command that opens the line makes it raw, one that does not leaves it so.
struct Pty {
    Pty() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) std::abort();
        fcntl(master, F_SETFD, FD_CLOEXEC);
        fcntl(slave, F_SETFD, FD_CLOEXEC);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        path = name;
    }
    ~Pty() {
        close(master);
        close(slave);
    }
    bool stillCooked() const {
        termios tio{};
        tcgetattr(slave, &tio);
        return (tio.c_lflag & ICANON) != 0;
    }
    void drain(Bytes& into) const {
        unsigned char buffer[4096];
        for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
            into.insert(into.end(), buffer, buffer + n);
    }
    int master = -1, slave = -1;
    std::string path;
};

struct PtyRun {
    int status = -1;
    Bytes line;  // what reached the board
    std::string out, err;
};

// Runs lumadex-cli while reading the board's side, so that it never waits on
// a full line.
PtyRun runOnPty(const Pty& pty, const std::vector<std::string>& args) {
    test::CliProcess c = test::spawnCli(args);
    close(c.in);
    PtyRun r;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pty.drain(r.line);
        if (waitpid(c.pid, &status, WNOHANG) == c.pid) {
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        pollfd p{pty.master, POLLIN, 0};
        poll(&p, 1, 5);
    }
    if (r.status < 0) {
        kill(c.pid, SIGKILL);
        waitpid(c.pid, &status, 0);
    }
    pty.drain(r.line);
    auto readAll = [](int fd, std::string& to) {
        char buffer[4096];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) to.append(buffer, size_t(n));
        close(fd);
    };
    readAll(c.out, r.out);
    readAll(c.err, r.err);
    return r;
}

// The dry run's form: one line of six upper-case hex bytes per command.
std::string lines(const Bytes& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        out += hex;
        out += (i % 6 == 5) ? "\n" : " ";
    }
    return out;
}

// The start-up design with a direct-cross entry, saved for the command.
struct Design {
    Design() {
        project.header.crossDirectSet = 1;
        project.crossDirectTable[0] = {1, 0, 2, {{0x05, 0x81}, {0x06, 0x10}}};
        save();
    }
    void save() {
        if (!saveProjectFile(file, project)) std::abort();
    }

    // What the panel editor sends for an action on a freshly started program
    // with this design: Set display mode, then the page's run on a dark grid.
    template <class Action>
    Bytes sent(Action action) {
        Project copy = project;
        RecordingBoard board;
        ReceiveFrame frame;
        PanelGrid grid(copy.header, board, frame);
        SendBoardCommand(board, kCmdSetDisplayMode, copy.header.modeSet, copy.header.keyScanSize);
        action(copy, grid, board);
        return board.bytes;
    }

    test::TempDir dir;
    std::string file = (dir / "panel.vfd").string();
    Project project;
};

struct ShowCase {
    std::vector<std::string> what;
    Bytes expected;
};

TEST(Show, EveryActionOnABoardAndAsADryRun) {
    Design d;
    ProjectDocument document(d.project);
    const std::vector<std::string> texts = TextEditor(document).names();
    ASSERT_GE(texts.size(), 2u);
    std::vector<std::string> digits, icons;
    {
        RecordingBoard board;
        ReceiveFrame frame;
        PanelGrid grid(d.project.header, board, frame);
        PanelSetup setup(document, grid, board);
        digits = FontEditor(document, grid, setup).names();
        icons = IconEditor(document, grid).names();
    }
    ASSERT_FALSE(digits.empty());
    ASSERT_GE(icons.size(), 3u);
    ASSERT_NE(d.project.iconTable[2].bitMask, 0);
    const Bytes mode =
        command(kCmdSetDisplayMode, d.project.header.modeSet, d.project.header.keyScanSize);
    auto page = [&](auto makeSteps) {
        return d.sent([&](Project& p, PanelGrid& grid, Board& board) {
            ShowSequence steps;
            makeSteps(p, steps);
            playShow(steps, grid, board);
        });
    };
    // The wheel's points as clicks would set them.
    const Bytes wheel = d.sent([](Project& p, PanelGrid& grid, Board&) {
        for (int i = 0; i < tableCount(p.wheelTable); ++i)
            if (const auto cell =
                    GridCell::cellOf({p.wheelTable[i].ramAddress, p.wheelTable[i].bitMask}))
                grid.setGridCell(*cell, true);
    });
    const ShowCase cases[] = {
        {{"text", texts[1]}, page([](Project& p, ShowSequence& s) {
             ProjectDocument doc(p);
             TextEditor(doc).showText(1, s);
         })},
        {{"text", "#1"}, page([](Project& p, ShowSequence& s) {
             ProjectDocument doc(p);
             TextEditor(doc).showText(0, s);
         })},
        {{"digit", digits[0]}, d.sent([](Project& p, PanelGrid& grid, Board& board) {
             ProjectDocument doc(p);
             PanelSetup setup(doc, grid, board);
             ShowSequence steps;
             FontEditor(doc, grid, setup).showFont(0, steps);
             playShow(steps, grid, board);
         })},
        {{"icon", "#3"}, d.sent([](Project& p, PanelGrid& grid, Board& board) {
             ProjectDocument doc(p);
             ShowSequence steps;
             IconEditor(doc, grid).show(2, steps);
             playShow(steps, grid, board);
         })},
        {{"cross"}, page([](Project& p, ShowSequence& s) {
             ProjectDocument doc(p);
             std::vector<int> marks;
             CrossDirectEditor(doc).showCross(s, marks);
         })},
        // The entry's bytes bit by bit, 0x01 first: spelt out once.
        {{"cross"},
         concat({mode, command(kCmdWriteRam, 0x05, 0x01), command(kCmdWriteRam, 0x05, 0x81),
                 command(kCmdWriteRam, 0x06, 0x10)})},
        {{"wheel"}, wheel},
        {{"all-on"}, concat({mode, command(kCmdAllSegments, 1, 1)})},
        {{"all-off"}, concat({mode, command(kCmdAllSegments, 0, 0)})},
        {{"all-on", "--repeat", "3", "--interval", "5"},
         concat({mode, command(kCmdAllSegments, 1, 1), command(kCmdAllSegments, 0, 0),
                 command(kCmdAllSegments, 1, 1), command(kCmdAllSegments, 0, 0),
                 command(kCmdAllSegments, 1, 1)})},
    };
    for (const ShowCase& c : cases) {
        std::string shown;
        for (const auto& w : c.what) shown += w + " ";
        SCOPED_TRACE(shown);
        Pty pty;
        std::vector<std::string> args = {"show", d.file, "--port", pty.path};
        args.insert(args.end(), c.what.begin(), c.what.end());
        const PtyRun r = runOnPty(pty, args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.line, c.expected);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");

        std::vector<std::string> dry = {"show", d.file, "--dry-run"};
        dry.insert(dry.end(), c.what.begin(), c.what.end());
        const test::CliResult printed = test::runCli(dry);
        EXPECT_EQ(printed.exitCode, 0) << printed.err;
        EXPECT_EQ(printed.out, lines(r.line));
        EXPECT_EQ(printed.err, "");
    }
}

TEST(Show, TheTextFormLightsTheSame) {
    Design d;
    const std::string json = (d.dir / "panel.json").string();
    ASSERT_TRUE(saveDesignJsonFile(json, d.project));
    for (const char* what : {"wheel", "cross"}) {
        const test::CliResult fromVfd = test::runCli({"show", d.file, "--dry-run", what});
        const test::CliResult fromJson = test::runCli({"show", json, "--dry-run", what});
        EXPECT_EQ(fromJson.exitCode, 0) << fromJson.err;
        EXPECT_EQ(fromJson.out, fromVfd.out);
        EXPECT_FALSE(fromJson.out.empty());
    }
}

TEST(Show, RefusalsSendNothingAndLeaveThePortAlone) {
    Design d;
    d.project.header.crossDirectSet = 0;
    d.project.iconTable[0].setName("EMPTY");
    d.project.iconTable[0].bitMask = 0;
    d.save();
    ProjectDocument document(d.project);
    const std::vector<std::string> texts = TextEditor(document).names();
    std::string listed;
    for (const auto& t : texts) listed += "\n  " + t;
    struct Case {
        std::vector<std::string> args;  // after "show DESIGN --port PTY"
        int status;
        std::string errStart;  // the start of standard error
    };
    const Case cases[] = {
        {{"text", "STOP"}, 1, "lumadex-cli: no text named 'STOP'"},
        {{"text", "#0"}, 1, "lumadex-cli: no text named '#0'"},
        {{"cross"}, 1, "lumadex-cli: No Cross Direct Data\n"},
        {{"icon", "EMPTY"}, 1, "lumadex-cli: This Icon is empty!\n"},
        {{"digit", "#21"}, 1, "lumadex-cli: no digit named '#21'"},
        {{"sparkle"}, 2, "lumadex-cli: unknown WHAT 'sparkle'"},
        {{"text"}, 2, "lumadex-cli: text needs a NAME"},
        {{"wheel", "extra"}, 2, "lumadex-cli: unexpected argument 'extra'"},
        {{"wheel", "--repeat", "0"}, 2, "lumadex-cli: --repeat needs a number of runs, 1 or more"},
        {{"wheel", "--interval", "-1"}, 2, "lumadex-cli: --interval needs milliseconds, 0 or more"},
        {{"wheel", "--repeat", "often"}, 2, "lumadex-cli: "},
        {{}, 2, "lumadex-cli: missing WHAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errStart);
        Pty pty;
        std::vector<std::string> args = {"show", d.file, "--port", pty.path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const PtyRun r = runOnPty(pty, args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err.rfind(c.errStart, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.line.empty());
        EXPECT_TRUE(pty.stillCooked()) << "the port was opened";
    }
    // An unknown name lists the names that exist.
    Pty pty;
    const PtyRun r = runOnPty(pty, {"show", d.file, "--port", pty.path, "text", "STOP"});
    EXPECT_EQ(r.err, "lumadex-cli: no text named 'STOP'; the texts in " + d.file +
                         " are:" + listed + "\n");

    // No port and no dry run; a port that cannot be opened, named with the reason.
    test::CliResult noPort = test::runCli({"show", d.file, "wheel"});
    EXPECT_EQ(noPort.exitCode, 2);
    EXPECT_EQ(noPort.err.rfind("lumadex-cli: missing --port DEVICE", 0), 0u) << noPort.err;
    test::CliResult absent =
        test::runCli({"show", d.file, "--port", "/dev/lumadex-no-such-port", "wheel"});
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_EQ(absent.err.rfind("lumadex-cli: /dev/lumadex-no-such-port: cannot open", 0), 0u)
        << absent.err;
    EXPECT_EQ(absent.out, "");
    // A design that cannot be read.
    test::CliResult missing =
        test::runCli({"show", (d.dir / "none.vfd").string(), "--dry-run", "wheel"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
}

}  // namespace
}  // namespace lumadex
