#include "core/panel/text_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/edit/project_document.h"
#include "core/panel/panel_grid.h"
#include "support/recording_board.h"

namespace lumadex {
namespace {

using test::Bytes;
using test::command;
using test::concat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kWarn8 =
    "Please select char of text, your VFD is 8 segment, but you select 14 Char";
constexpr const char* kWarn14 =
    "Please select char of text, your VFD is 14 segment, but you select 8 Char";

Bytes write(std::uint8_t address, std::uint8_t value) {
    return command(0x21, address, value);
}

class TextEditorTest : public ::testing::Test {
protected:
    std::uint8_t* cells(int message) {
        return project.textTable[static_cast<std::size_t>(message)].cells;
    }
    // Plays a Show run at the board and gives the pause weights it made.
    std::vector<int> play(const ShowSequence& steps) {
        board.clear();
        playShow(steps, grid, board);
        std::vector<int> weights;
        for (const auto d : board.pauses) weights.push_back(static_cast<int>(d / kPauseUnit));
        return weights;
    }

    Project project;

    ProjectDocument document{project};
    TextEditor editor{document};
    test::RecordingBoard board;
    ReceiveFrame frame;
    PanelGrid grid{project.header, board, frame};
};

TEST_F(TextEditorTest, CellsListByTableAndCapacity) {
    struct Case {
        std::uint8_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "SEG_CHAR_"}, {100, "SEG_CHAR_"}, {1, "SEG_CHAR_A  (8)"}, {26, "SEG_DIGIT_0  (8)"},
        {79, "  (8)"},    {80, "0x50"},       {99, "0x63"},           {125, "SEG_CHAR_S  (14)"},
        {179, "  (14)"},  {180, "0xB4"},      {255, "0xFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(editor.cellText(c.value), c.text) << int(c.value);

    EXPECT_THAT(editor.arrayLines(0),
                ElementsAre("(1) SEG_CHAR_", "(2) SEG_CHAR_", "(3) SEG_CHAR_S  (14)",
                            "(4) SEG_CHAR_T  (14)", "(5) SEG_CHAR_O  (14)", "(6) SEG_CHAR_P  (14)",
                            "(7) SEG_CHAR_", "(8) SEG_CHAR_", "(9) SEG_CHAR_"));
    project.header.digitCount = 3;
    EXPECT_EQ(editor.arrayLines(0).size(), 3u);
    project.header.digitCount = 200;
    EXPECT_EQ(editor.arrayLines(0).size(), 20u);
    EXPECT_EQ(editor.arrayLines(0)[19], "(20) SEG_CHAR_");
    // A free record lists blank cells.
    EXPECT_EQ(editor.arrayLines(99)[0], "(1) SEG_CHAR_");
}

TEST_F(TextEditorTest, SegmentSizeWarningOncePerSelection) {
    project.header.segmentSize = 8;
    // "stop" holds 14-segment characters.
    EditOutcome o = editor.selectMessage(0);
    EXPECT_THAT(o.notes, ElementsAre(kWarn8));
    EXPECT_EQ(o.select, Selection::row(0));
    EXPECT_EQ(editor.cellToSelect(), 0);
    EXPECT_THAT(editor.selectMessage(0).notes, ElementsAre(kWarn8));
    EXPECT_THAT(editor.updateChar(0, 0, 5, 14).notes, IsEmpty());
    EXPECT_THAT(editor.clearChar(0, 0).notes, IsEmpty());

    // A message without a mismatch leaves the flag set until an edit makes one.
    cells(1)[0] = 100;  // the 14-segment blank is no mismatch
    std::fill(cells(1) + 1, cells(1) + kTextCells, 0);
    EXPECT_THAT(editor.selectMessage(1).notes, IsEmpty());
    EXPECT_TRUE(editor.justSelected());
    EXPECT_THAT(editor.updateChar(1, 1, 1, 8).notes, IsEmpty());
    EXPECT_THAT(editor.updateChar(1, 2, 1, 14).notes, ElementsAre(kWarn8));
    EXPECT_FALSE(editor.justSelected());
    EXPECT_THAT(editor.updateChar(1, 3, 1, 14).notes, IsEmpty());

    // A 14-segment panel warns about 8-segment cells; entering the page
    // checks message 0 while the flag is set.
    project.header.segmentSize = 14;
    EXPECT_THAT(editor.selectMessage(1).notes, ElementsAre(kWarn14));
    cells(0)[7] = 3;
    EXPECT_THAT(editor.enterPage().notes, IsEmpty());
    EXPECT_THAT(editor.selectMessage(2).notes, IsEmpty());
    EXPECT_THAT(editor.enterPage().notes, ElementsAre(kWarn14));
    // A cell beyond the panel's digits is not looked at.
    project.header.digitCount = 7;
    EXPECT_THAT(editor.selectMessage(0).notes, IsEmpty());
}

TEST_F(TextEditorTest, UpdateCharWalksRightAndStopsAfterTheLastCell) {
    ASSERT_TRUE(editor.selectMessage(3).accepted());
    EditOutcome o = editor.updateChar(3, 7, 12, 14);
    EXPECT_TRUE(o.changed);
    EXPECT_EQ(o.select, Selection::row(3));
    EXPECT_EQ(cells(3)[7], 112);
    EXPECT_EQ(editor.cellToSelect(), 8);
    editor.updateChar(3, 8, 12, 8);
    EXPECT_EQ(cells(3)[8], 12);
    EXPECT_EQ(editor.cellToSelect(), -1);
    EXPECT_EQ(editor.updateChar(3, editor.cellToSelect(), 12, 8).text,
              "Please Select text character from Char array !");

    struct Case {
        int message, cell, character, kind;
        const char* refusal;
    };
    const Case refusals[] = {
        {-1, 0, 0, 14, "Please Select text first!"},
        {24, 0, 0, 14, "Please Select text first!"},
        {-1, -1, -1, 14, "Please Select text first!"},
        {0, 9, 0, 14, "Please Select text character from Char array !"},
        {0, 0, -1, 14, "Please Select character from Char list!"},
        {0, 0, 49, 14, "Please Select character from Char list!"},
        {0, 0, 38, 8, "Please Select character from Char list!"},
    };
    const Project before = project;
    for (const Case& c : refusals)
        EXPECT_EQ(editor.updateChar(c.message, c.cell, c.character, c.kind).text, c.refusal);
    EXPECT_TRUE(project == before);
}

TEST_F(TextEditorTest, MessageOperationsRefuseAskAndSelect) {
    EXPECT_EQ(editor.addText("").text, "Please input new text name!");
    EditOutcome o = editor.addText("a_name_longer_than_nineteen");
    EXPECT_EQ(o.select, Selection::row(24));
    EXPECT_EQ(project.textTable[24].number, 25);
    EXPECT_EQ(project.textTable[24].nameText(), "a_name_longer_than_");

    EXPECT_EQ(editor.changeName(2, "", false).text, "Please input new text name!");
    EXPECT_EQ(editor.changeName(-1, "x", false).text, "Do you want to change name of the text?");
    EXPECT_EQ(editor.changeName(-1, "x", true).text, "Please select text to change name !");
    EXPECT_EQ(editor.changeName(2, "halt", true).select, Selection::row(2));
    EXPECT_EQ(project.textTable[2].nameText(), "halt");

    // The question of Delete comes before the selection test.
    EXPECT_EQ(editor.deleteText(-1, false).text, "Do you want to delete text?");
    EXPECT_EQ(editor.deleteText(-1, true).text, "Please select text to be deleted !");
    o = editor.deleteText(1, true);
    EXPECT_EQ(o.select, Selection::row(1));
    EXPECT_EQ(tableCount(project.textTable), 24);
    EXPECT_EQ(project.textTable[1].nameText(), "halt");
    EXPECT_EQ(project.textTable[1].number, 2);
    EXPECT_EQ(project.textTable[24].number, 0);

    EXPECT_EQ(editor.clearText(-1).text, "Please Select text character to be clear!");
    ASSERT_TRUE(editor.clearText(0).changed);
    EXPECT_EQ(editor.cellToSelect(), 0);
    EXPECT_EQ(project.textTable[0].nameText(), "stop");
    for (int k = 0; k < kTextCells; ++k) EXPECT_EQ(cells(0)[k], 0);

    EXPECT_EQ(editor.clearChar(3, 9).text,
              "Please Select text character to be clear from Char array !");
    EXPECT_FALSE(editor.clearChar(-1, 2).changed);  // a cell but no message: ignored
    EXPECT_TRUE(editor.clearChar(3, 2).changed);
    EXPECT_EQ(cells(3)[2], 0);
    EXPECT_EQ(editor.cellToSelect(), 2);

    EXPECT_TRUE(editor.clearAll(5, false).asks());
    EXPECT_EQ(editor.clearAll(5, false).text, "Do you want to clear all text?");
    EXPECT_EQ(cells(4)[1], 125);
    o = editor.clearAll(5, true);
    EXPECT_EQ(o.select, Selection::row(0));
    EXPECT_EQ(editor.cellToSelect(), 0);
    for (int m = 0; m < 24; ++m)
        for (int k = 0; k < kTextCells; ++k) ASSERT_EQ(cells(m)[k], 0);
    EXPECT_EQ(project.textTable[4].nameText(), "fr");

    // A click on the array selects a cell only under a message.
    editor.selectCell(-1, 3);
    EXPECT_EQ(editor.cellToSelect(), -1);
    editor.selectCell(4, 3);
    EXPECT_EQ(editor.cellToSelect(), 3);

    while (tableCount(project.textTable) < 100) ASSERT_TRUE(editor.addText("m").accepted());
    const Project before = project;
    EXPECT_EQ(editor.addText("n").text, "Too many Text,not more than 100");
    EXPECT_TRUE(project == before);
}

TEST_F(TextEditorTest, ShowTextLightsStopThroughTheDigitPositions) {
    ShowSequence steps;
    ASSERT_TRUE(editor.showText(0, steps).accepted());
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], ShowStep::displayOff());
    EXPECT_EQ(steps[1], ShowStep::pause(64));

    const std::vector<int> weights = play(steps);
    // S T O P in cells 2..5, on the positions numbered 3..6 (first RAM bytes
    // 0x0C, 0x0A, 0x08, 0x06). T's J and P share bit 0x02: the second finds
    // the cell on, sends nothing, and is still paused for.
    EXPECT_EQ(board.bytes,
              concat({command(0x22, 0, 0), write(0x0C, 0x01), write(0x0D, 0x01), write(0x0D, 0x11),
                      write(0x0C, 0x21),   write(0x0C, 0xA1), write(0x0C, 0xE1), write(0x0A, 0x01),
                      write(0x0A, 0x03),   write(0x08, 0x01), write(0x08, 0x11), write(0x09, 0x01),
                      write(0x09, 0x11),   write(0x09, 0x13), write(0x08, 0x31), write(0x06, 0x01),
                      write(0x06, 0x11),   write(0x07, 0x02), write(0x06, 0x31), write(0x06, 0xB1),
                      write(0x06, 0xF1)}));
    ASSERT_EQ(weights.size(), 22u);
    EXPECT_EQ(weights[0], 64);
    for (std::size_t i = 1; i < weights.size(); ++i) EXPECT_EQ(weights[i], 128);
    // Each pause follows its own segment: after the display-off command, then
    // one command per lit segment, with two pauses after T's shared bit.
    const std::vector<std::size_t> after = {6,  12, 18, 24, 30, 36, 42,  48,  54,  54,  60,
                                            66, 72, 78, 84, 90, 96, 102, 108, 114, 120, 126};
    EXPECT_EQ(board.pauseAfterByte, after);

    // Showing again turns everything off first, silently, in one command.
    steps.clear();
    editor.showText(0, steps);
    play(steps);
    EXPECT_EQ(Bytes(board.bytes.begin(), board.bytes.begin() + 12),
              concat({command(0x22, 0, 0), write(0x0C, 0x01)}));
}

TEST_F(TextEditorTest, ShowTextWithoutAMessageStillTurnsTheDisplayOff) {
    ShowSequence steps;
    const EditOutcome o = editor.showText(-1, steps);
    EXPECT_EQ(o.text, "Please select VFD Text !");
    EXPECT_THAT(steps, ElementsAre(ShowStep::displayOff(), ShowStep::pause(64)));
}

TEST_F(TextEditorTest, ShowTextSkipsCellsWithoutAPlaceOrAPattern) {
    // Cell 2 has no position numbered 3; cell 3 holds a value past the
    // tables; cell 4 the 14-segment blank; cell 5 keeps P on position 6.
    project.digitTable[2].number = 0;
    cells(0)[3] = 90;
    cells(0)[4] = 100;
    // Cells beyond digitCount are not shown.
    cells(0)[9] = 125;
    ShowSequence steps;
    editor.showText(0, steps);
    play(steps);
    EXPECT_EQ(board.bytes,
              concat({command(0x22, 0, 0), write(0x06, 0x01), write(0x06, 0x11), write(0x07, 0x02),
                      write(0x06, 0x31), write(0x06, 0xB1), write(0x06, 0xF1)}));

    // A digitCount above 20 shows cells 0 to 19, through the first 20
    // positions.
    project.header.digitCount = 30;
    project.digitTable[19] = project.digitTable[8];
    project.digitTable[19].number = 20;
    std::fill(cells(0), cells(0) + kTextCells, 0);
    cells(0)[19] = 136;  // SEG_DIGIT_1: B and C
    steps.clear();
    editor.showText(0, steps);
    play(steps);
    EXPECT_EQ(board.bytes, concat({command(0x22, 0, 0), write(0x00, 0x10), write(0x01, 0x01)}));
}

TEST_F(TextEditorTest, ShowCharListsTheRamBitsOfOneCell) {
    cells(0)[0] = 125;          // SEG_CHAR_S on SEG_TITLE_HIGH
    grid.setGridCell(0, true);  // something already lit stays lit
    ShowSequence steps;
    std::vector<std::string> lines;
    ASSERT_TRUE(editor.showChar(0, 0, steps, lines).accepted());
    EXPECT_THAT(lines, ElementsAre("(08,01),(09,01),(09,10),(08,20),(08,80),", "(08,40),"));
    const std::vector<int> weights = play(steps);
    EXPECT_EQ(board.bytes, concat({write(0x08, 0x01), write(0x09, 0x01), write(0x09, 0x11),
                                   write(0x08, 0x21), write(0x08, 0xA1), write(0x08, 0xE1)}));
    EXPECT_EQ(weights, std::vector<int>(6, 32));
    EXPECT_TRUE(grid.cellOn(0));

    // A slot without a bit is listed but lights nothing; an 8-segment panel
    // lists bits A to H only.
    project.digitTable[0].segments[10] = {0, 0};  // M
    project.header.segmentSize = 8;
    cells(0)[0] = 143;  // SEG_DIGIT_8 = 0x017F
    lines.clear();
    steps.clear();
    editor.showChar(0, 0, steps, lines);
    EXPECT_THAT(lines, ElementsAre("(08,01),(08,10),(09,01),(09,10),(09,02),(08,20),(08,80),", ""));
    project.header.segmentSize = 14;
    lines.clear();
    steps.clear();
    editor.showChar(0, 0, steps, lines);
    EXPECT_EQ(lines[1], "(00,00),");
    EXPECT_EQ(steps.size(), 14u);

    struct Case {
        int message, cell;
        const char* refusal;
    };
    for (const Case& c :
         {Case{-1, 0, "Please select VFD Text !"}, Case{0, -1, "Please select Text Char!"},
          Case{0, 9, "Please select Text Char!"}}) {
        lines.clear();
        steps.clear();
        EXPECT_EQ(editor.showChar(c.message, c.cell, steps, lines).text, c.refusal);
        EXPECT_THAT(steps, IsEmpty());
    }

    // Accepted with nothing to show: a blank cell, a cell without a digit
    // position, a value past the tables.
    project.digitTable[3].number = 0;
    cells(0)[6] = 200;
    for (const int cell : {1, 3, 6}) {
        lines.clear();
        steps.clear();
        const EditOutcome o = editor.showChar(0, cell, steps, lines);
        EXPECT_TRUE(o.accepted());
        EXPECT_THAT(steps, IsEmpty());
        EXPECT_THAT(lines, IsEmpty());
    }
}

}  // namespace
}  // namespace lumadex
