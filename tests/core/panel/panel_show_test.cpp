/*
 * Tests that check a design and a kind of show, then plan it and play it at a recording board.
 * choosePanelShow checks the project, the ShowWhat and an optional name, and gives either a
 * PanelShowChoice or a PanelShowRefusal. planPanelShow turns a choice and repeat settings into
 * runs of named parts. runPanelShow and playPanelShow send the steps through a PanelGrid to the
 * board. Most tests compare the exact bytes, pauses and pause offsets with hand-built
 * expectations, or with what each page's own Show action sends when the actions are joined by Turn
 * All Off. Each board command takes 6 bytes, so offsets 12, 18 and 24 mark the ends of the second,
 * third and fourth commands.
 */
#include "core/panel/panel_show.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/board/receive_frame.h"
#include "core/edit/project_document.h"
#include "core/panel/font_editor.h"
#include "core/panel/grid_cell.h"
#include "core/panel/icon_editor.h"
#include "core/panel/panel_grid.h"
#include "core/panel/panel_setup.h"
#include "core/panel/text_editor.h"
#include "support/recording_board.h"

namespace lumadex {
namespace {

using test::Bytes;
using test::command;
using test::concat;
using test::RecordingBoard;

// The board pause that a step of weight 32 makes. Wheel points and cross-direct pairs are paced
// with this weight.
constexpr auto kWeight32 = kPauseUnit * 32;

// A design as lumadex-cli show gets it, on a grid that starts dark.
struct Bench {
    Project project;
    RecordingBoard board;
    ReceiveFrame frame;
    // Members are initialised in declaration order, so the grid must come after project, board and
    // frame, which it binds by reference. A new grid is dark, so every bit that is set sends a
    // write.
    PanelGrid grid{project.header, board, frame};

    // Fails the test at once if the design is refused. The default ShowRepeat plays a single run
    // with no interval and no hold.
    void run(ShowWhat what, ShowRepeat repeat = {}, const std::string& name = {}) {
        const auto checked = choosePanelShow(project, what, name);
        ASSERT_TRUE(std::holds_alternative<PanelShowChoice>(checked));
        runPanelShow(project, std::get<PanelShowChoice>(checked), grid, board, repeat);
    }
};

// 16312 in mode 3: 14 active bytes (addresses 0x00 to 0x0D).
Bytes modeCommand(const Project& p) {
    // Every show opens with this command, so each expected byte stream starts with it.
    return command(kCmdSetDisplayMode, p.header.modeSet, p.header.keyScanSize);
}

// Clears the table first, so any slot not in the list stays zeroed. A record with number 0 ends
// the table for the show.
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
    // Point 2 adds no pause and point 3 sends nothing. Only two writes follow the mode command,
    // while four points still pause.
    b.run(ShowWhat::Wheel);
    EXPECT_EQ(b.board.bytes, concat({modeCommand(b.project), command(kCmdWriteRam, 0x07, 0x40),
                                     command(kCmdWriteRam, 0x02, 0x01)}));
    EXPECT_EQ(b.board.pauses, (std::vector<std::chrono::microseconds>(4, kWeight32)));
    // The pauses fall after points 1, 3, 4 and 5. Points 1 and 3 share the 12-byte mark, because
    // point 3 writes nothing. Points 4 and 5 share 18, because point 5 lies past the grid.
    EXPECT_EQ(b.board.pauseAfterByte, (std::vector<std::size_t>{12, 12, 18, 18}));
    // The grid image keeps the lit bit once the show ends.
    EXPECT_EQ(b.grid.displayImageByte(0x07), 0x40);

    // The sequence alone, as the steps say.
    EXPECT_EQ(
        wheelShowSequence(b.project),
        (ShowSequence{ShowStep::set(0x07 * 8 + 1), ShowStep::pause(32), ShowStep::set(0x07 * 8 + 1),
                      ShowStep::pause(32), ShowStep::set(0x02 * 8 + 7), ShowStep::pause(32),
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
    // Point 2 is at 0x30. Turn All Off does not clear it, so the repeat must write it back to 0x00
    // by itself.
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
        // Every case uses the same wheel, copied from the probe into a fresh bench.
        b.project.wheelTable = probe.project.wheelTable;
        // Three runs with a 250 ms interval give two Turn All Off gaps and two waits.
        b.run(c.what, {3, std::chrono::milliseconds(250)});
        EXPECT_EQ(b.board.bytes, concat({modeCommand(b.project), c.oneRun, c.between, c.oneRun,
                                         c.between, c.oneRun}));
        // The interval follows each "Turn All Off" between runs, none after the last.
        std::vector<std::size_t> waitsAfter;
        for (std::size_t i = 0; i < b.board.pauses.size(); ++i) {
            // Drops the wheel's own weight-32 pauses, so only the interval waits remain to check.
            if (b.board.pauses[i] == kWeight32) continue;
            EXPECT_EQ(b.board.pauses[i], std::chrono::milliseconds(250));
            waitsAfter.push_back(b.board.pauseAfterByte[i]);
        }
        const std::size_t runAndOff = c.oneRun.size() + c.between.size();
        // Each wait comes after the 6-byte mode command plus one or two whole run-and-off
        // stretches.
        EXPECT_EQ(waitsAfter, (std::vector<std::size_t>{6 + runAndOff, 6 + 2 * runAndOff}));
    }
    Bench once;
    // An interval of zero adds no wait, and AllOn makes no pauses of its own, so nothing is paused
    // at all.
    once.run(ShowWhat::AllOn, {2, std::chrono::milliseconds(0)});
    EXPECT_TRUE(once.board.pauses.empty());
}

// One digit position with segments A (0x08, 0x01) and B (0x09, 0x01), a
// 14-segment pattern lighting A and B, and the message "ab" using it in cell 0.
void smallTextDesign(Project& p) {
    p.digitTable = {};
    p.digitTable[0].number = 1;
    p.digitTable[0].setName("SEG_TITLE_HIGH");
    p.digitTable[0].segments[0] = {0x08, 0x01};
    p.digitTable[0].segments[1] = {0x09, 0x01};
    // Cell value 105 in the message below picks this entry, whose 0x0003 pattern lights segments A
    // and B of the digit.
    p.char14Table[5].setPattern(0x0003);
    p.textTable = {};
    p.textTable[0].number = 1;
    p.textTable[0].setName("ab");
    p.textTable[0].cells[0] = 105;
    p.textTable[1].number = 2;
    p.textTable[1].setName("blank");
    p.iconTable = {};
    // DOLBY has a bit. SPARE has a zero mask, so naming SPARE is refused and the Icons walk skips
    // it.
    p.iconTable[0] = {1, "DOLBY", 0x0B, 0x80};
    p.iconTable[1] = {2, "SPARE", 0x0C, 0x00};
}

TEST(PanelShow, PagesRunThroughTheirEditors) {
    {
        SCOPED_TRACE("digit");
        Bench b;
        smallTextDesign(b.project);
        // Only slots 0 and 1 hold a bit. The other twelve slots send nothing but still pause.
        b.run(ShowWhat::Digit, {}, "SEG_TITLE_HIGH");
        // Every slot up to segmentSize (14) pauses with 127, empty or not.
        EXPECT_EQ(b.board.bytes, concat({modeCommand(b.project), command(kCmdWriteRam, 0x08, 0x01),
                                         command(kCmdWriteRam, 0x09, 0x01)}));
        EXPECT_EQ(b.board.pauses, (std::vector<std::chrono::microseconds>(14, kPauseUnit * 127)));
        EXPECT_EQ(b.board.pauseAfterByte[0], 12u);
        EXPECT_EQ(b.board.pauseAfterByte[1], 18u);
    }
    {
        SCOPED_TRACE("icon");
        Bench b;
        smallTextDesign(b.project);
        // {2} asks for two runs with no interval and no hold, so no pause reaches the board.
        b.run(ShowWhat::Icon, {2}, "DOLBY");
        // One press lights it; the repeat's "Turn All Off" darkens it, so
        // the second run lights it again.
        const Bytes press = command(kCmdWriteRam, 0x0B, 0x80);
        EXPECT_EQ(b.board.bytes,
                  concat({modeCommand(b.project), press, command(kCmdAllSegments, 0, 0), press}));
        EXPECT_TRUE(b.board.pauses.empty());
    }
    {
        SCOPED_TRACE("text");
        Bench b;
        smallTextDesign(b.project);
        b.run(ShowWhat::Text, {}, "ab");
        EXPECT_EQ(b.board.bytes,
                  concat({modeCommand(b.project), command(kCmdAllSegments, 0, 0),
                          command(kCmdWriteRam, 0x08, 0x01), command(kCmdWriteRam, 0x09, 0x01)}));
        EXPECT_EQ(b.board.pauses, (std::vector<std::chrono::microseconds>{
                                      kPauseUnit * 64, kPauseUnit * 128, kPauseUnit * 128}));
        EXPECT_EQ(b.board.pauseAfterByte, (std::vector<std::size_t>{12, 18, 24}));
    }
    {
        SCOPED_TRACE("cross");
        Bench b;
        // Cross-direct data is only offered when crossDirectSet is non-zero.
        b.project.header.crossDirectSet = 1;
        b.project.crossDirectTable = {};
        b.project.crossDirectTable[0].number = 1;
        b.project.crossDirectTable[0].pairCount = 1;
        b.project.crossDirectTable[0].pairs[0] = {0x03, 0x81};  // bit 0x01 first, then 0x80
        b.run(ShowWhat::Cross);
        EXPECT_EQ(b.board.bytes, concat({modeCommand(b.project), command(kCmdWriteRam, 0x03, 0x01),
                                         command(kCmdWriteRam, 0x03, 0x81)}));
        EXPECT_EQ(b.board.pauses, (std::vector<std::chrono::microseconds>(2, kWeight32)));
    }
}

TEST(PanelShow, RefusalsComeBeforeAnythingIsSent) {
    Project project;
    smallTextDesign(project);
    // The copy shares the name SEG_TITLE_HIGH but sits past digitCount, so it is neither listed
    // nor chosen.
    project.digitTable[1] = project.digitTable[0];
    project.digitTable[1].number = 2;
    project.header.digitCount = 1;
    struct Case {
        ShowWhat what;
        const char* name;
        std::string message;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {ShowWhat::Text, "AB", "no text named 'AB'", {"ab", "blank"}},
        {ShowWhat::Text, "#3", "no text named '#3'", {"ab", "blank"}},
        {ShowWhat::Cross, "", "No Cross Direct Data", {}},
        {ShowWhat::Icon, "SPARE", "This Icon is empty!", {}},
        {ShowWhat::Icon, "dolby", "no icon named 'dolby'", {"DOLBY", "SPARE"}},
        // Only the first digitCount positions count.
        {ShowWhat::Digit, "#2", "no digit named '#2'", {"SEG_TITLE_HIGH"}},
    };
    for (const Case& c : cases) {
        const auto checked = choosePanelShow(project, c.what, c.name);
        ASSERT_TRUE(std::holds_alternative<PanelShowRefusal>(checked)) << c.message;
        EXPECT_EQ(std::get<PanelShowRefusal>(checked).message, c.message);
        EXPECT_EQ(std::get<PanelShowRefusal>(checked).names, c.names);
        // unknownName is set exactly for the 'no ... named' refusals. Those are the ones that
        // carry the list of names.
        EXPECT_EQ(std::get<PanelShowRefusal>(checked).unknownName, c.message.rfind("no ", 0) == 0);
    }
    // '#2' is read as a 1-based position, so it picks record index 1, the 'blank' message.
    const auto second = choosePanelShow(project, ShowWhat::Text, "#2");
    ASSERT_TRUE(std::holds_alternative<PanelShowChoice>(second));
    EXPECT_EQ(std::get<PanelShowChoice>(second).position, 1);
}

// A damaged design lights only what lies inside the tables and the grid.
TEST(PanelShow, WhateverTheFileHoldsNothingReadsOutsideATable) {
    Project damaged;
    // The header claims more slots and digit positions than the tables hold.
    damaged.header.segmentSize = 200;
    damaged.header.digitCount = 250;
    damaged.header.crossDirectSet = 1;
    damaged.wheelTable[0] = {1, 0xF0, 0x01};  // past the grid
    damaged.textTable[0].cells[0] = 99;       // past Char8Table
    damaged.textTable[0].cells[1] = 255;      // past Char14Table
    damaged.digitTable[1].segments[0] = {0xEE, 0x80};
    damaged.digitTable[2].segments[13] = {0x3F, 0x01};
    damaged.iconTable[0] = {1, "FAR", 0xC8, 0x04};
    // The pair count and the pair exceed the cross table and the grid.
    damaged.crossDirectTable[0] = {1, 250, 200, {{0xFF, 0xFF}}};
    for (const ShowWhat what : {ShowWhat::Text, ShowWhat::Digit, ShowWhat::Icon, ShowWhat::Wheel,
                                ShowWhat::Cross, ShowWhat::AllOn, ShowWhat::Texts, ShowWhat::Icons,
                                ShowWhat::Digits, ShowWhat::Segments}) {
        // Kinds that take a name are tried at positions #1 to #3. The others are run once without
        // a name.
        for (int position = 0; position < (showWhatTakesName(what) ? 3 : 1); ++position) {
            // The trace id packs the kind and the position into one number, such as 12 for kind 1
            // at position 2.
            SCOPED_TRACE(static_cast<int>(what) * 10 + position);
            Bench b;
            b.project = damaged;
            b.run(what, {2}, showWhatTakesName(what) ? "#" + std::to_string(position + 1) : "");
            // Only whole 6-byte commands are sent.
            ASSERT_EQ(b.board.bytes.size() % 6, 0u);
            for (std::size_t at = 0; at < b.board.bytes.size(); at += 6) {
                // In each 6-byte command the code sits at offset 1 and the address at offset 3.
                // Every RAM write must stay below address 0x40.
                if (b.board.bytes[at + 1] == kCmdWriteRam) {
                    EXPECT_LT(b.board.bytes[at + 3], 0x40);
                }
            }
        }
    }
}

// Two digit positions, three messages, icons with a bit and one without, one
// of them in a byte past the 14 active ones, so that "Turn All Off" after it
// sends that byte on its own, and a wheel.
void walkDesign(Project& p) {
    smallTextDesign(p);
    p.digitTable[1].number = 2;
    p.digitTable[1].setName("SEG_TITLE_LOW");
    p.digitTable[1].segments[0] = {0x0A, 0x02};
    // This bit is the same as the first digit's A. The Segments walk lists it once, under both
    // names.
    p.digitTable[1].segments[2] = {0x08, 0x01};  // shares a bit with the first digit's A
    p.digitTable[2].number = 3;                  // not listed: digitCount is 2
    p.digitTable[2].setName("SEG_UNLISTED");
    p.digitTable[2].segments[0] = {0x0D, 0x08};
    p.header.digitCount = 2;
    // Cell 1 holds value 105, the A-and-B pattern, so 'blank' lights the second digit position.
    p.textTable[1].cells[1] = 105;  // "blank" now lights the second digit
    p.textTable[2].number = 3;
    p.textTable[2].setName("empty");
    p.iconTable[2] = {3, "FAR", 0x30, 0x04};   // past the active bytes
    // Only the lowest bit, 0x01, is used for TWIN.
    p.iconTable[3] = {4, "TWIN", 0x0B, 0x81};  // two bits: the lowest counts
    // Point 1 repeats a digit bit and point 2 has no bit. Point 3 lies past the grid, and only
    // point 4 adds a new bit.
    setWheel(p, {{1, 0x0A, 0x02}, {2, 0x07, 0x00}, {3, 0x44, 0x01}, {4, 0x0C, 0x10}});
}

TEST(PanelShow, WalksAreTheSingleActionsJoinedByTurnAllOff) {
    struct Case {
        ShowWhat walk;
        std::vector<std::string> names;
        // Lights element i on the grid as the page's own Show does.
        std::function<void(Project&, PanelGrid&, Board&, int)> light;
    };
    // Builds a light function that sets one precomputed grid cell for element i, as a single bit's
    // Show would.
    auto lightCells = [](std::vector<int> cells) {
        return [cells](Project&, PanelGrid& grid, Board&, int i) {
            grid.setGridCell(cells[static_cast<std::size_t>(i)], true);
        };
    };
    const Case cases[] = {
        {ShowWhat::Texts,
         {"ab", "blank", "empty"},
         [](Project& p, PanelGrid& grid, Board& board, int i) {
             ProjectDocument document(p);
             ShowSequence steps;
             TextEditor(document).showText(i, steps);
             playShow(steps, grid, board);
         }},
        {ShowWhat::Digits,
         {"SEG_TITLE_HIGH", "SEG_TITLE_LOW"},
         [](Project& p, PanelGrid& grid, Board& board, int i) {
             ProjectDocument document(p);
             PanelSetup setup(document, grid, board);
             ShowSequence steps;
             FontEditor(document, grid, setup).showFont(i, steps);
             playShow(steps, grid, board);
         }},
        // SPARE has no bit and is left out.
        {ShowWhat::Icons,
         {"DOLBY", "FAR", "TWIN"},
         [](Project& p, PanelGrid& grid, Board& board, int i) {
             ProjectDocument document(p);
             ShowSequence steps;
             // Walk element 0 is icon 0. Later elements skip SPARE at index 1, so elements 1 and 2
             // map to icons 2 and 3.
             IconEditor(document, grid).show(i == 0 ? 0 : i + 1, steps);
             playShow(steps, grid, board);
         }},
        // Digit segments slot by slot, then icons, then wheel points; each
        // bit once, named by all that bind it.
        {ShowWhat::Segments,
         {"0x08,0x01 SEG_TITLE_HIGH A, SEG_TITLE_LOW C", "0x09,0x01 SEG_TITLE_HIGH B",
          "0x0A,0x02 SEG_TITLE_LOW A, wheel 1", "0x0B,0x80 DOLBY", "0x30,0x04 FAR",
          "0x0B,0x01 TWIN", "0x0C,0x10 wheel 4"},
         lightCells({0x08 * 8 + 7, 0x09 * 8 + 7, 0x0A * 8 + 6, 0x0B * 8 + 0, 0x30 * 8 + 5,
                     0x0B * 8 + 7, 0x0C * 8 + 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.walk));
        Bench b;
        walkDesign(b.project);
        b.run(c.walk);

        // The expectation is rebuilt on a copy with a fresh board and grid, so the walk's own
        // state cannot leak in.
        Project copy = b.project;
        test::RecordingBoard expected;
        ReceiveFrame frame;
        PanelGrid grid(copy.header, expected, frame);
        // The expected stream starts with the mode command sent straight to the board, as every
        // show does.
        SendBoardCommand(expected, kCmdSetDisplayMode, copy.header.modeSet,
                         copy.header.keyScanSize);
        for (int i = 0; i < static_cast<int>(c.names.size()); ++i) {
            // Consecutive elements are separated by Turn All Off, with none before the first.
            if (i > 0) grid.turnAllOff();
            c.light(copy, grid, expected, i);
        }
        EXPECT_EQ(b.board.bytes, expected.bytes);
        EXPECT_EQ(b.board.pauses, expected.pauses);
        EXPECT_EQ(b.board.pauseAfterByte, expected.pauseAfterByte);

        const auto checked = choosePanelShow(b.project, c.walk);
        ASSERT_TRUE(std::holds_alternative<PanelShowChoice>(checked));
        // The empty repeat plans a single run, whose part names must match the listed order.
        const PanelShowPlan plan = planPanelShow(b.project, std::get<PanelShowChoice>(checked), {});
        std::vector<std::string> names;
        for (const ShowPart& part : plan.run) names.push_back(part.name);
        EXPECT_EQ(names, c.names);
    }
    // The inactive icon darkens by its own byte.
    Bench icons;
    walkDesign(icons.project);
    icons.run(ShowWhat::Icons);
    // FAR's byte at 0x30 lies past the active bytes. Lighting it writes it, and Turn All Off must
    // follow with an explicit write of 0x00 to it.
    const Bytes far = command(kCmdWriteRam, 0x30, 0x04);
    const Bytes farOff =
        concat({command(kCmdAllSegments, 0, 0), command(kCmdWriteRam, 0x30, 0x00)});
    EXPECT_NE(
        std::search(icons.board.bytes.begin(), icons.board.bytes.end(), far.begin(), far.end()),
        icons.board.bytes.end());
    EXPECT_NE(std::search(icons.board.bytes.begin(), icons.board.bytes.end(), farOff.begin(),
                          farOff.end()),
              icons.board.bytes.end());
}

TEST(PanelShow, HoldLeavesEachLitElementBeforeTheNextTurnAllOffOrTheEnd) {
    using std::chrono::milliseconds;
    const Bytes allOn = command(kCmdAllSegments, 1, 1);
    const Bytes allOff = command(kCmdAllSegments, 0, 0);
    {
        SCOPED_TRACE("a single action, repeated");
        Bench b;
        // Two runs, a 100 ms interval and a 30 ms hold. The hold follows each lit run, including
        // the last one.
        b.run(ShowWhat::AllOn, {2, milliseconds(100), milliseconds(30)});
        EXPECT_EQ(b.board.bytes, concat({modeCommand(b.project), allOn, allOff, allOn}));
        EXPECT_EQ(b.board.pauses, (std::vector<std::chrono::microseconds>{
                                      milliseconds(30), milliseconds(100), milliseconds(30)}));
        // The holds end at offsets 12 and 24, after each allOn. The interval ends at 18, after the
        // allOff between runs.
        EXPECT_EQ(b.board.pauseAfterByte, (std::vector<std::size_t>{12, 18, 24}));
    }
    {
        SCOPED_TRACE("a walk");
        Bench b;
        walkDesign(b.project);
        // The cleared record at index 2 also keeps TWIN, which comes after it, from being shown.
        b.project.iconTable[2] = {0, "", 0, 0};  // only DOLBY lights
        b.run(ShowWhat::Icons, {1, milliseconds(0), milliseconds(40)});
        const Bytes dolby = command(kCmdWriteRam, 0x0B, 0x80);
        EXPECT_EQ(b.board.bytes, concat({modeCommand(b.project), dolby}));
        EXPECT_EQ(b.board.pauses, (std::vector<std::chrono::microseconds>{milliseconds(40)}));

        Bench two;
        walkDesign(two.project);
        two.run(ShowWhat::Digits, {1, milliseconds(0), milliseconds(40)});
        // 14 pauses of 127 per digit, the hold after the last of each.
        ASSERT_EQ(two.board.pauses.size(), 30u);
        EXPECT_EQ(two.board.pauses[14], milliseconds(40));
        EXPECT_EQ(two.board.pauses[29], milliseconds(40));
        // The second digit starts with "Turn All Off", after the hold.
        EXPECT_EQ(two.board.pauseAfterByte[14], 18u);
        EXPECT_TRUE(std::equal(allOff.begin(), allOff.end(), two.board.bytes.begin() + 18));
    }
}

TEST(PanelShow, APacingThatStopsEndsThePlayThere) {
    Bench b;
    walkDesign(b.project);
    const auto checked = choosePanelShow(b.project, ShowWhat::Segments);
    ASSERT_TRUE(std::holds_alternative<PanelShowChoice>(checked));
    // Two runs, no interval, and a 5 ms hold after each of the seven elements.
    const PanelShowPlan plan =
        planPanelShow(b.project, std::get<PanelShowChoice>(checked),
                      {2, std::chrono::milliseconds(0), std::chrono::milliseconds(5)});
    ASSERT_EQ(plan.run.size(), 7u);
    // Per run there is one leading step, two steps for each of the seven elements, and one step
    // for each of the six gaps between them.
    EXPECT_EQ(plan.allSteps().size(), 1 + 7 * 2 + 6 + 1 + 7 * 2 + 6);

    // Stopped in the hold of the third element: its byte is the last sent.
    std::vector<std::pair<int, std::size_t>> told;
    int waits = 0;
    ShowPacing pacing;
    pacing.wait = [&](std::chrono::microseconds pause) {
        // Zero waits come after each stretch without a pause (the opening).
        if (pause.count() == 0) return true;
        EXPECT_EQ(pause, std::chrono::milliseconds(5));
        // Returns false on the third 5 ms hold, which stops the play inside the third element's
        // hold.
        return ++waits < 3;
    };
    pacing.lit = [&](int run, std::size_t part) {
        told.emplace_back(run, part);
        return true;
    };
    // playPanelShow returns false when the pacing stopped it.
    EXPECT_FALSE(playPanelShow(plan, b.grid, b.board, pacing));
    EXPECT_EQ(told, (std::vector<std::pair<int, std::size_t>>{{0, 0}, {0, 1}, {0, 2}}));
    const Bytes third = command(kCmdWriteRam, 0x0A, 0x02);
    ASSERT_GE(b.board.bytes.size(), 6u);
    // The third element is the 0x0A/0x02 bit, and its write is the last 6 bytes sent.
    EXPECT_TRUE(std::equal(third.begin(), third.end(), b.board.bytes.end() - 6));

    // Told of the second run's first element, and stopped before it lights.
    Bench c;
    walkDesign(c.project);
    told.clear();
    pacing.wait = [](std::chrono::microseconds) { return true; };
    pacing.lit = [&](int run, std::size_t part) {
        told.emplace_back(run, part);
        // The second run's first element is refused, so the play stops after 7 + 1 notices. The
        // last bytes sent are the Turn All Off between runs.
        return run == 0;
    };
    EXPECT_FALSE(playPanelShow(plan, c.grid, c.board, pacing));
    EXPECT_EQ(told.size(), 8u);
    EXPECT_EQ(told.back(), (std::pair<int, std::size_t>{1, 0}));
    const Bytes allOff = command(kCmdAllSegments, 0, 0);
    EXPECT_TRUE(std::equal(allOff.begin(), allOff.end(), c.board.bytes.end() - 6));
}

TEST(PanelShow, AWalkWithNothingToLightIsRefused) {
    struct Case {
        ShowWhat walk;
        std::function<void(Project&)> empty;
        std::string message;
    };
    const Case cases[] = {
        {ShowWhat::Texts, [](Project& p) { p.textTable = {}; }, "there are no texts"},
        {ShowWhat::Icons, [](Project& p) { p.iconTable[0].bitMask = 0; }, "no icon has a bit"},
        {ShowWhat::Digits, [](Project& p) { p.header.digitCount = 0; },
         "there are no digit positions"},
        {ShowWhat::Segments,
         [](Project& p) {
             p.iconTable[0].bitMask = 0;
             p.digitTable[0].segments[0] = {0x50, 0x01};  // past the grid
             p.digitTable[0].segments[1] = {};
             p.wheelTable = {};
         },
         "no digit segment, icon or wheel point is bound to a RAM bit"},
    };
    for (const Case& c : cases) {
        Project p;
        smallTextDesign(p);
        // The untouched design must be accepted first, so each refusal comes from the emptying
        // alone.
        ASSERT_TRUE(std::holds_alternative<PanelShowChoice>(choosePanelShow(p, c.walk)));
        c.empty(p);
        const auto checked = choosePanelShow(p, c.walk);
        ASSERT_TRUE(std::holds_alternative<PanelShowRefusal>(checked)) << c.message;
        EXPECT_EQ(std::get<PanelShowRefusal>(checked).message, c.message);
        // These refusals report an empty walk, not a bad name.
        EXPECT_FALSE(std::get<PanelShowRefusal>(checked).unknownName);
    }
}

TEST(PanelShow, NamesMatchExactlyOrByPosition) {
    // The list holds duplicate names, an empty name, and a literal '#2' name.
    const std::vector<std::string> names = {"stop", "play", "stop", "", "#2"};
    struct Case {
        const char* name;
        std::optional<int> position;
    };
    const Case cases[] = {
        {"stop", 0}, {"play", 1}, {"STOP", {}}, {"sto", {}}, {"stop ", {}},        {"", 3},
        {"#2", 4},   {"#1", 0},   {"#5", 4},    {"#6", {}},  {"#0", {}},           {"#-1", {}},
        {"#+1", {}}, {"#1x", {}}, {"#", {}},    {"# 1", {}}, {"#99999999999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findShowName(names, c.name), c.position) << '"' << c.name << '"';
}

}  // namespace
}  // namespace lumadex
