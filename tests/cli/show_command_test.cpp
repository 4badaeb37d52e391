// lumadex-cli show, run as a real process against a pseudo-terminal that
// stands in for the board: what arrives is compared with what the panel
// editor's pages send for the same action on a fresh grid, the dry run with
// what is sent, and every refusal with silence on the line.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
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
#include "support/pty_line.h"
#include "support/recording_board.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

using test::Bytes;
using test::command;
using test::concat;
using test::RecordingBoard;

using Pty = test::PtyLine;
using test::PtyRun;
using test::runOnPty;

// The dry run's form: one line of six upper-case hex bytes per command.
std::string lines(const Bytes& bytes) {
    // Each byte becomes two hex digits, followed by a newline after every sixth byte and a space
    // otherwise. For 01 02 03 04 05 06 07 the result is "01 02 03 04 05 06\n07 ", so only whole
    // six-byte commands give clean lines.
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
        // Setting crossDirectSet to 1 makes the cross action possible; the refusal test sets it
        // back to 0 to get "No Cross Direct Data".
        project.header.crossDirectSet = 1;
        // Two RAM pairs, 0x05,0x81 and 0x06,0x10. The spelt-out cross case expects writes of 0x01
        // and then 0x81 to 0x05 before 0x10 goes to 0x06, so the bits of one byte are added lowest
        // first.
        project.crossDirectTable[0] = {1, 0, 2, {{0x05, 0x81}, {0x06, 0x10}}};
        save();
    }
    void save() {
        // Every case runs the CLI against this saved file, so a design that cannot be saved stops
        // the process at once.
        if (!saveProjectFile(file, project)) std::abort();
    }

    // What the panel editor sends for an action on a freshly started program
    // with this design: Set display mode, then the page's run on a dark grid.
    template <class Action>
    Bytes sent(Action action) {
        // Working on a copy keeps each action's edits out of the project that later cases and
        // saves still use.
        Project copy = project;
        RecordingBoard board;
        ReceiveFrame frame;
        PanelGrid grid(copy.header, board, frame);
        // Every expected stream starts with these six bytes, because the command sends Set display
        // mode before any action.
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

// For each action, the bytes the CLI writes to the pseudo-terminal must equal what the editor
// classes send on a fresh grid. The --dry-run text must equal those same bytes formatted by lines.
TEST(Show, EveryActionOnABoardAndAsADryRun) {
    Design d;
    ProjectDocument document(d.project);
    const std::vector<std::string> texts = TextEditor(document).names();
    // The cases below use texts[1], digits[0] and icon #3, so the design must have at least that
    // many of each.
    ASSERT_GE(texts.size(), 2u);
    std::vector<std::string> digits, icons;
    {
        // This board, frame, grid and setup exist only to build the editors that list names, and
        // they are dropped at the end of the block.
        RecordingBoard board;
        ReceiveFrame frame;
        PanelGrid grid(d.project.header, board, frame);
        PanelSetup setup(document, grid, board);
        digits = FontEditor(document, grid, setup).names();
        icons = IconEditor(document, grid).names();
    }
    ASSERT_FALSE(digits.empty());
    ASSERT_GE(icons.size(), 3u);
    // Icon #3 is index 2 and must have a bit, or showing it would be refused with "This Icon is
    // empty!" instead of sending bytes.
    ASSERT_NE(d.project.iconTable[2].bitMask, 0);
    const Bytes mode =
        command(kCmdSetDisplayMode, d.project.header.modeSet, d.project.header.keyScanSize);
    // page builds a ShowSequence with the given step maker and plays it on the grid and board
    // inside sent, so its result includes the leading Set display mode.
    auto page = [&](auto makeSteps) {
        return d.sent([&](Project& p, PanelGrid& grid, Board& board) {
            ShowSequence steps;
            makeSteps(p, steps);
            playShow(steps, grid, board);
        });
    };
    // The wheel's points as clicks would set them.
    const Bytes wheel = d.sent([](Project& p, PanelGrid& grid, Board&) {
        // Pairs for which cellOf gives no cell are skipped; the rest are set on the grid one at a
        // time.
        for (int i = 0; i < tableCount(p.wheelTable); ++i)
            if (const auto cell =
                    GridCell::cellOf({p.wheelTable[i].ramAddress, p.wheelTable[i].bitMask}))
                grid.setGridCell(*cell, true);
    });
    // Texts are named both by name and as "#N", with "#1" mapping to index 0, so the numbering
    // starts at one and "#0" is refused below.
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
    // Each case runs twice: once against the pty to capture the bytes, then as a dry run whose
    // printed lines must match those captured bytes exactly.
    for (const ShowCase& c : cases) {
        std::string shown;
        for (const auto& w : c.what) shown += w + " ";
        SCOPED_TRACE(shown);
        // A new pseudo-terminal for each case keeps the bytes of one run out of the next.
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

// The JSON form saved from the same project must give the same dry-run output for wheel and cross.
// The non-empty check stops two empty outputs from passing.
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
    // Turning the cross entry off and emptying icon 0 under the name EMPTY set up the cross and
    // empty-icon refusals.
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
    // Status 1 means the design cannot satisfy the request and 2 means bad usage. The "often" case
    // checks only the program-name prefix, leaving the wording for a non-number open.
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
        {{"icons", "--hold", "-1"}, 2, "lumadex-cli: --hold needs milliseconds, 0 or more"},
        {{"icons", "--hold", "86400001"},
         2,
         "lumadex-cli: --interval and --hold take at most 86400000 milliseconds (a day)"},
        {{"texts", "stop"}, 2, "lumadex-cli: unexpected argument 'stop'"},
        {{"wheel", "--repeat", "often"}, 2, "lumadex-cli: "},
        {{}, 2, "lumadex-cli: missing WHAT"},
    };
    // Every refusal must come before the port is used: nothing arrives on the line and the
    // terminal is still in cooked mode.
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
        // A terminal that is no longer cooked is reported as the port having been opened.
        EXPECT_TRUE(pty.stillCooked()) << "the port was opened";
    }
    // An unknown name lists the names that exist.
    Pty pty;
    // The whole message lists every text after the design's path, each on its own line indented by
    // two spaces.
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
    // A walk with nothing to light names the design.
    d.project.textTable = {};
    d.save();
    Pty empty;
    // With the text table cleared, the texts walk has nothing to show, so it must fail with status
    // 1, name the file and send nothing.
    const PtyRun noTexts = runOnPty(empty, {"show", d.file, "--port", empty.path, "texts"});
    EXPECT_EQ(noTexts.status, 1);
    EXPECT_EQ(noTexts.err, "lumadex-cli: " + d.file + ": there are no texts\n");
    EXPECT_TRUE(noTexts.line.empty());
    // A design that cannot be read.
    test::CliResult missing =
        test::runCli({"show", (d.dir / "none.vfd").string(), "--dry-run", "wheel"});
    // A design file that does not exist fails with 1 even on a dry run, and prints nothing on
    // standard output.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
}

// The start-up design made small enough for walks at the real pace: two digit
// positions, three messages.
struct WalkDesign : Design {
    // Two digit positions and three texts keep the walks short enough to run at their real pace in
    // a test.
    WalkDesign() {
        project.header.digitCount = 2;
        // Every text from index 3 on is reset to empty, which leaves three texts.
        for (std::size_t i = 3; i < project.textTable.size(); ++i) project.textTable[i] = {};
        save();
    }
    // The single actions as the pages do them, "Turn All Off" between two.
    template <class Light>
    Bytes joined(int count, Light light) {
        // turnAllOff is called between consecutive actions but never before the first. With count
        // 3 the stream is Set display mode, action, off, action, off, action.
        return sent([&](Project& p, PanelGrid& grid, Board& board) {
            for (int i = 0; i < count; ++i) {
                if (i > 0) grid.turnAllOff();
                light(p, grid, board, i);
            }
        });
    }
};

std::string joinedLines(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += name + "\n";
    return out;
}

TEST(Show, WalksAreTheSingleActionsJoinedByTurnAllOff) {
    WalkDesign d;
    ProjectDocument document(d.project);
    const std::vector<std::string> texts = TextEditor(document).names();
    std::vector<std::string> digits, icons;
    std::vector<int> iconPositions;
    {
        RecordingBoard board;
        ReceiveFrame frame;
        PanelGrid grid(d.project.header, board, frame);
        PanelSetup setup(document, grid, board);
        digits = FontEditor(document, grid, setup).names();
        const std::vector<std::string> all = IconEditor(document, grid).names();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Icons with bitMask 0 are left out of the walk. Their table positions are kept so
            // each expected action uses the right index.
            if (d.project.iconTable[i].bitMask == 0) continue;
            icons.push_back(all[i]);
            iconPositions.push_back(static_cast<int>(i));
        }
    }
    ASSERT_EQ(texts.size(), 3u);
    ASSERT_EQ(digits.size(), 2u);
    ASSERT_GE(icons.size(), 3u);
    struct Case {
        const char* walk;
        Bytes expected;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"texts",
         d.joined(3,
                  [](Project& p, PanelGrid& grid, Board& board, int i) {
                      ProjectDocument document(p);
                      ShowSequence steps;
                      TextEditor(document).showText(i, steps);
                      playShow(steps, grid, board);
                  }),
         texts},
        {"digits",
         d.joined(2,
                  [](Project& p, PanelGrid& grid, Board& board, int i) {
                      ProjectDocument document(p);
                      PanelSetup setup(document, grid, board);
                      ShowSequence steps;
                      FontEditor(document, grid, setup).showFont(i, steps);
                      playShow(steps, grid, board);
                  }),
         digits},
        {"icons",
         d.joined(
             static_cast<int>(icons.size()),
             [&](Project& p, PanelGrid& grid, Board& board, int i) {
                 ProjectDocument document(p);
                 ShowSequence steps;
                 IconEditor(document, grid).show(iconPositions[static_cast<std::size_t>(i)], steps);
                 playShow(steps, grid, board);
             }),
         icons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        Pty pty;
        // --verbose prints each shown name on its own line to standard output, which is compared
        // with the list of names.
        const PtyRun r = runOnPty(pty, {"show", d.file, "--port", pty.path, c.walk, "--verbose"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.line, c.expected);
        EXPECT_EQ(r.out, joinedLines(c.names));
        EXPECT_EQ(r.err, "");
        const test::CliResult dry = test::runCli({"show", d.file, "--dry-run", c.walk});
        EXPECT_EQ(dry.exitCode, 0) << dry.err;
        EXPECT_EQ(dry.out, lines(c.expected));
    }

    // Segments: each bound bit alone, as a Write RAM byte of that bit only,
    // every bit that a listed digit's shown slot, an icon or a wheel point
    // binds, once.
    std::set<std::pair<int, int>> bound;
    // Only pairs that map to a cell below 512 count. Address and mask are read back from the cell,
    // so two pairs naming the same bit become one set entry.
    auto bind = [&](RamPair pair) {
        if (const auto cell = GridCell::cellOf(pair); cell && *cell < 512)
            bound.insert({GridCell::address(*cell), GridCell::mask(*cell)});
    };
    for (int digit = 0; digit < 2; ++digit)
        for (const RamPair& pair : d.project.digitTable[digit].segments) bind(pair);
    for (int i = 0; i < tableCount(d.project.iconTable); ++i)
        bind({d.project.iconTable[i].ramAddress, d.project.iconTable[i].bitMask});
    for (int i = 0; i < tableCount(d.project.wheelTable); ++i)
        bind({d.project.wheelTable[i].ramAddress, d.project.wheelTable[i].bitMask});
    Pty pty;
    const PtyRun r = runOnPty(pty, {"show", d.file, "--port", pty.path, "segments", "--verbose"});
    EXPECT_EQ(r.status, 0) << r.err;
    const Bytes mode =
        command(kCmdSetDisplayMode, d.project.header.modeSet, d.project.header.keyScanSize);
    const Bytes allOff = command(kCmdAllSegments, 0, 0);
    // Set display mode is 6 bytes, each bound bit is a 6-byte Write RAM, and each Turn All Off
    // between two bits is another 6. For 3 bits that gives 6 + 12*3 - 6 = 36 bytes.
    ASSERT_EQ(r.line.size(), 6 + 12 * bound.size() - 6);
    EXPECT_TRUE(std::equal(mode.begin(), mode.end(), r.line.begin()));
    std::set<std::pair<int, int>> lit;
    // The Write RAM commands start at byte 6 and then come every 12 bytes, each after the first
    // preceded by Turn All Off. Within a command, byte 1 is the code and bytes 3 and 5 are the
    // address and the bit.
    for (std::size_t at = 6; at < r.line.size(); at += 12) {
        if (at > 6) {
            EXPECT_TRUE(std::equal(allOff.begin(), allOff.end(), r.line.begin() + at - 6));
        }
        EXPECT_EQ(r.line[at + 1], kCmdWriteRam);
        lit.insert({r.line[at + 3], r.line[at + 5]});
    }
    EXPECT_EQ(lit, bound);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), static_cast<long>(bound.size()));
    // The verbose listing begins with the bit at 0x08,0x01 together with its segment name.
    EXPECT_EQ(r.out.rfind("0x08,0x01 SEG_TITLE_HIGH A", 0), 0u) << r.out;
}

// Three icons in the active bytes, for walks that are timed or stopped.
struct ThreeIcons : Design {
    // Clearing the table and adding three icons with bits gives a walk of exactly three lit icons:
    // 6 + 3*6 + 2*6 = 36 bytes.
    ThreeIcons() {
        project.iconTable = {};
        project.iconTable[0] = {1, "ONE", 0x02, 0x80};
        project.iconTable[1] = {2, "TWO", 0x03, 0x40};
        project.iconTable[2] = {3, "THREE", 0x04, 0x20};
        save();
    }
};

TEST(Show, HoldKeepsEachElementLitOnTheBoard) {
    ThreeIcons d;
    Pty pty;
    const auto hold = std::chrono::milliseconds(300);
    const PtyRun r = runOnPty(pty, {"show", d.file, "--port", pty.path, "icons", "--hold", "300"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Set display mode, ONE, then "Turn All Off" and the next icon twice.
    ASSERT_EQ(r.line.size(), 36u);
    EXPECT_EQ(r.line[13], kCmdAllSegments);
    EXPECT_EQ(r.line[25], kCmdAllSegments);
    // From the last byte of a lit icon to the first of the "Turn All Off"
    // after it, and to the end of the command after the last. The lower
    // bound leaves room for a reader that saw the lit icon late; the upper
    // one only catches a hold that never ends.
    const std::chrono::steady_clock::time_point lit[] = {r.arrived[11], r.arrived[23],
                                                         r.arrived[35]};
    // The hold for each icon runs from its last byte (11, 23, 35) to the first byte of the next
    // off, or to the end of the process for the last icon.
    const std::chrono::steady_clock::time_point after[] = {r.arrived[12], r.arrived[24], r.ended};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto held = after[i] - lit[i];
        // With a 300 ms hold, each gap must be at least 200 ms and at most 5.3 seconds.
        EXPECT_GE(held, hold * 2 / 3);
        EXPECT_LE(held, hold + std::chrono::seconds(5));
    }
}

TEST(Show, AnInterruptMidWalkLeavesThePanelDark) {
    ThreeIcons d;
    const test::CliResult dry = test::runCli({"show", d.file, "--dry-run", "icons"});
    ASSERT_EQ(dry.exitCode, 0);
    const Bytes allOff = command(kCmdAllSegments, 0, 0);
    struct Case {
        int signal;
        int status;
    };
    // 130 and 143 are 128 plus the signal number, the usual exit status for death by SIGINT and
    // SIGTERM.
    for (const Case c : {Case{SIGINT, 130}, Case{SIGTERM, 143}}) {
        SCOPED_TRACE(c.signal);
        Pty pty;
        bool sent = false;
        // Signalled once the first icon is lit, during its hold.
        const PtyRun r =
            runOnPty(pty, {"show", d.file, "--port", pty.path, "icons", "--hold", "400"},
                     [&](const PtyRun& sofar, pid_t pid) {
                         // Twelve bytes means the mode and the first icon have arrived, so the
                         // signal falls within the first 400 ms hold. The sent flag makes sure it
                         // is sent only once.
                         if (!sent && sofar.line.size() >= 12) {
                             ::kill(pid, c.signal);
                             sent = true;
                         }
                     });
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, "lumadex-cli: interrupted; the panel is turned off\n");
        // Whole commands of the walk, then "Turn All Off" and nothing more.
        ASSERT_GE(r.line.size(), 18u);
        ASSERT_LT(r.line.size(), 36u + 6u);
        // Everything before the last six bytes must be a proper prefix of the dry-run lines,
        // showing that the walk was cut short between whole commands.
        const std::string walked = lines(Bytes(r.line.begin(), r.line.end() - 6));
        EXPECT_EQ(dry.out.rfind(walked, 0), 0u) << walked;
        EXPECT_NE(walked, dry.out);
        EXPECT_TRUE(std::equal(allOff.begin(), allOff.end(), r.line.end() - 6));
    }
}

}  // namespace
}  // namespace lumadex
