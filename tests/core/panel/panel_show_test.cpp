#include "core/panel/panel_show.h"

#include <gtest/gtest.h>

#include "core/board/receive_frame.h"
#include "core/panel/panel_grid.h"
#include "support/recording_board.h"

namespace lumadex {
namespace {

using test::Bytes;
using test::command;
using test::concat;
using test::RecordingBoard;

constexpr auto kWeight32 = kPauseUnit * 32;

// A design as lumadex-cli show gets it, on a grid that starts dark.
struct Bench {
    Project project;
    RecordingBoard board;
    ReceiveFrame frame;
    PanelGrid grid{project.header, board, frame};

    void run(ShowWhat what, ShowRepeat repeat = {}) {
        const auto checked = choosePanelShow(project, what);
        ASSERT_TRUE(std::holds_alternative<PanelShowChoice>(checked));
        runPanelShow(project, std::get<PanelShowChoice>(checked), grid, board, repeat);
    }
};

// 16312 in mode 3: 14 active bytes (addresses 0x00 to 0x0D).
Bytes modeCommand(const Project& p) {
    return command(kCmdSetDisplayMode, p.header.modeSet, p.header.keyScanSize);
}

void setWheel(Project& p, std::initializer_list<WheelRecord> points) {
    p.wheelTable = {};
    std::size_t i = 0;
    for (const WheelRecord& w : points) p.wheelTable[i++] = w;
}

TEST(PanelShow, WheelLightsEachPointOnceWithItsPause) {
    Bench b;
    setWheel(b.project, {
                            {1, 0x07, 0x40},
                            {2, 0x07, 0x00},  // no bit: skipped, no pause
                            {3, 0x07, 0x40},  // already lit: nothing sent, still a pause
                            {4, 0x02, 0x81},  // several bits: the lowest counts
                            {5, 0x50, 0x80},  // past the grid: lights nothing
                            {0, 0x00, 0x00},  // ends the table
                            {7, 0x01, 0x01},  // never read
                        });
    b.run(ShowWhat::Wheel);
    EXPECT_EQ(b.board.bytes, concat({modeCommand(b.project), command(kCmdWriteRam, 0x07, 0x40),
                                     command(kCmdWriteRam, 0x02, 0x01)}));
    EXPECT_EQ(b.board.pauses, (std::vector<std::chrono::microseconds>(4, kWeight32)));
    EXPECT_EQ(b.board.pauseAfterByte, (std::vector<std::size_t>{12, 12, 18, 18}));
    EXPECT_EQ(b.grid.displayImageByte(0x07), 0x40);

    // The sequence alone, as the steps say.
    EXPECT_EQ(wheelShowSequence(b.project),
              (ShowSequence{ShowStep::set(0x07 * 8 + 1), ShowStep::pause(32),
                            ShowStep::set(0x07 * 8 + 1), ShowStep::pause(32),
                            ShowStep::set(0x02 * 8 + 7), ShowStep::pause(32),
                            ShowStep::pause(32)}));
}

TEST(PanelShow, RepeatedRunsTurnAllOffBetweenAndWaitTheInterval) {
    struct Case {
        const char* name;
        ShowWhat what;
        Bytes oneRun;
        Bytes between;  // what "Turn All Off" sends after this run
    };
    Bench probe;
    setWheel(probe.project, {{1, 0x03, 0x10}, {2, 0x30, 0x02}});  // 0x30: beyond the active bytes
    const Bytes allOff = command(kCmdAllSegments, 0, 0);
    const Case cases[] = {
        {"all-on", ShowWhat::AllOn, command(kCmdAllSegments, 1, 1), allOff},
        {"all-off", ShowWhat::AllOff, allOff, allOff},
        // The inactive point is not darkened with the display: it sends its
        // own byte as it goes off, as after "Turn All Off" in the window.
        {"wheel", ShowWhat::Wheel,
         concat({command(kCmdWriteRam, 0x03, 0x10), command(kCmdWriteRam, 0x30, 0x02)}),
         concat({allOff, command(kCmdWriteRam, 0x30, 0x00)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        b.project.wheelTable = probe.project.wheelTable;
        b.run(c.what, {3, std::chrono::milliseconds(250)});
        EXPECT_EQ(b.board.bytes, concat({modeCommand(b.project), c.oneRun, c.between, c.oneRun,
                                         c.between, c.oneRun}));
        // The interval follows each "Turn All Off" between runs, none after the last.
        std::vector<std::size_t> waitsAfter;
        for (std::size_t i = 0; i < b.board.pauses.size(); ++i) {
            if (b.board.pauses[i] == kWeight32) continue;
            EXPECT_EQ(b.board.pauses[i], std::chrono::milliseconds(250));
            waitsAfter.push_back(b.board.pauseAfterByte[i]);
        }
        const std::size_t runAndOff = c.oneRun.size() + c.between.size();
        EXPECT_EQ(waitsAfter, (std::vector<std::size_t>{6 + runAndOff, 6 + 2 * runAndOff}));
    }
    Bench once;
    once.run(ShowWhat::AllOn, {2, std::chrono::milliseconds(0)});
    EXPECT_TRUE(once.board.pauses.empty());
}

TEST(PanelShow, NamesMatchExactlyOrByPosition) {
    const std::vector<std::string> names = {"stop", "play", "stop", "", "#2"};
    struct Case {
        const char* name;
        std::optional<int> position;
    };
    const Case cases[] = {
        {"stop", 0},  {"play", 1},         {"STOP", {}},  {"sto", {}},  {"stop ", {}},
        {"", 3},      {"#2", 4},           {"#1", 0},     {"#5", 4},    {"#6", {}},
        {"#0", {}},   {"#-1", {}},         {"#+1", {}},   {"#1x", {}},  {"#", {}},
        {"# 1", {}},  {"#99999999999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findShowName(names, c.name), c.position) << '"' << c.name << '"';
}

}  // namespace
}  // namespace lumadex
