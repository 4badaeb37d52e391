/*
 * Checks the cross direct editor against a project, a document over it and a panel grid wired to a
 * recording board. Cells are lit as clicks would light them, and setAsCrossDirect stores the
 * grid's image byte of an address as a pair in the record of a message. showCross turns those
 * records back into steps that playShow sends to the board. The tests cover how records are
 * grouped and numbered, the limits of 8 pairs and 20 records, loaded records past their bounds,
 * clearing, and deleting messages through the text editor.
 */
#include "core/panel/cross_direct_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/edit/project_document.h"
#include "core/panel/panel_grid.h"
#include "core/panel/text_editor.h"
#include "support/recording_board.h"

namespace lumadex {
namespace {

using test::command;
using test::concat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CrossDirectEditorTest : public ::testing::Test {
protected:
    // Lights bits of an address on the grid, as clicks would.
    void light(int address, std::uint8_t bits) {
        // Column 0 is bit 0x80 and column 7 is bit 0x01, and each address owns eight cells, so
        // light(0x05, 0x81) sets cells 40 and 47.
        for (int column = 0; column < 8; ++column)
            if (bits & (0x80 >> column)) grid.setGridCell(address * 8 + column, true);
    }
    const CrossDirectRecord& record(int i) const {
        return project.crossDirectTable[static_cast<std::size_t>(i)];
    }
    EditOutcome set(int address, int message) {
        return editor.setAsCrossDirect(address, message, grid);
    }

    // Members are built in declaration order, so project comes first and the document, editor and
    // grid are built from members declared above them.
    Project project;

    ProjectDocument document{project};
    CrossDirectEditor editor{document};
    test::RecordingBoard board;
    ReceiveFrame frame;
    PanelGrid grid{project.header, board, frame};
};

TEST_F(CrossDirectEditorTest, MarkedLineOfAMessage) {
    EXPECT_EQ(CrossDirectEditor::markedLine("stop"), "stop   (Cross)");
}

TEST_F(CrossDirectEditorTest, OneRecordPerMessageWithTheWholeImageByte) {
    // A message index of -1 or 24 is refused before anything is stored, and the set flag stays 0.
    EXPECT_EQ(set(5, -1).text, "Please select text !");
    EXPECT_EQ(set(5, 24).text, "Please select text !");
    EXPECT_EQ(project.header.crossDirectSet, 0);

    light(0x05, 0x81);
    light(0x0A, 0x10);
    EXPECT_TRUE(set(0x05, 3).accepted());
    // The set flag reads 1 once a record exists; the deletion test below shows it stays 1 with two
    // records, so it is not a count.
    EXPECT_EQ(project.header.crossDirectSet, 1);
    light(0x05, 0x02);  // the next pair of the same address has its own byte
    EXPECT_TRUE(set(0x0A, 7).accepted());
    // Message 3 gets a second pair in its existing record rather than a new record, and that pair
    // holds the whole byte 0x81 | 0x02 = 0x83, not only the newly lit bit.
    EXPECT_TRUE(set(0x05, 3).accepted());

    ASSERT_EQ(tableCount(project.crossDirectTable), 2);
    // Records are numbered from 1 in the order their messages first got a pair.
    EXPECT_EQ(record(0).number, 1);
    EXPECT_EQ(record(0).messageIndex, 3);
    ASSERT_EQ(record(0).pairCount, 2);
    EXPECT_EQ(record(0).pairs[0].ramAddress, 0x05);
    EXPECT_EQ(record(0).pairs[0].bitMask, 0x81);
    EXPECT_EQ(record(0).pairs[1].ramAddress, 0x05);
    EXPECT_EQ(record(0).pairs[1].bitMask, 0x83);
    EXPECT_EQ(record(1).number, 2);
    EXPECT_EQ(record(1).messageIndex, 7);
    EXPECT_EQ(record(1).pairs[0].bitMask, 0x10);
}

TEST_F(CrossDirectEditorTest, FullRecordAndFullTableAreRefused) {
    // Eight pairs for message 0 fill its record; the grid is dark, so each pair holds a zero byte
    // and is still accepted.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(set(i, 0).accepted());
    Project before = project;
    // A ninth pair for the same message is refused, and the project still equals the copy taken
    // before.
    EXPECT_EQ(set(9, 0).text, "Too many Cross Direct,not more than 8");
    EXPECT_TRUE(project == before);

    // Messages 1 to 19 add one record each, so with message 0 the table holds 20 records and
    // message 20 is refused.
    for (int m = 1; m < 20; ++m) ASSERT_TRUE(set(1, m).accepted());
    before = project;
    EXPECT_EQ(set(1, 20).text, "Too many Cross Direct Text,not more than 20");
    EXPECT_EQ(set(1, -1).text, "Please select text !");
    EXPECT_TRUE(project == before);
    // A message that has its record still takes pairs.
    EXPECT_TRUE(set(1, 19).accepted());
}

TEST_F(CrossDirectEditorTest, ShowCrossLightsEveryBitFromTheLowestAndMarks) {
    ShowSequence steps;
    std::vector<int> marks;
    EXPECT_EQ(editor.showCross(steps, marks).text, "No Cross Direct Data");

    light(0x05, 0x81);
    light(0x0A, 0x10);
    ASSERT_TRUE(set(0x05, 2).accepted());
    ASSERT_TRUE(set(0x0A, 2).accepted());
    grid.turnAllOff();
    board.clear();

    ASSERT_TRUE(editor.showCross(steps, marks).accepted());
    // marks holds the message index of the single record, 2, even though that record has two
    // pairs.
    EXPECT_THAT(marks, ElementsAre(2));
    playShow(steps, grid, board);
    // Bits are lit one at a time from the lowest: address 0x05 goes to 0x01 and then to 0x81, then
    // 0x0A goes to 0x10. Each command is 6 bytes and is followed by a pause of 32 units.
    EXPECT_EQ(board.bytes, concat({command(0x21, 0x05, 0x01), command(0x21, 0x05, 0x81),
                                   command(0x21, 0x0A, 0x10)}));
    EXPECT_EQ(board.pauses, std::vector<std::chrono::microseconds>(3, kPauseUnit * 32));
    EXPECT_EQ(board.pauseAfterByte, (std::vector<std::size_t>{6, 12, 18}));

    // Shown on top of what is lit: an already lit bit sends nothing, and is
    // paused for all the same.
    board.clear();
    playShow(steps, grid, board);
    EXPECT_TRUE(board.bytes.empty());
    EXPECT_EQ(board.pauses.size(), 3u);
}

TEST_F(CrossDirectEditorTest, LoadedRecordsAreReadWithinTheirBounds) {
    // A record of a message that no longer exists gets no mark but is lit;
    // a pair count past 8 lights the 8 pairs a record holds.
    project.header.crossDirectSet = 2;
    CrossDirectRecord& r = project.crossDirectTable[0];
    r.number = 1;
    r.messageIndex = 60;
    r.pairCount = 200;
    for (int k = 0; k < kCrossPairs; ++k) r.pairs[k] = {static_cast<std::uint8_t>(k), 0x01};
    ShowSequence steps;
    std::vector<int> marks;
    ASSERT_TRUE(editor.showCross(steps, marks).accepted());
    EXPECT_THAT(marks, IsEmpty());
    // Eight pairs of one bit each give one set step and one pause apiece, so 8 × 2 = 16 steps.
    EXPECT_EQ(steps.size(), 16u);
}

TEST_F(CrossDirectEditorTest, ClearAllEmptiesTheTable) {
    ASSERT_TRUE(set(3, 1).accepted());
    EXPECT_TRUE(editor.clearAll().changed);
    // Reads the table as raw bytes so that every byte is checked for zero, not only the numbers
    // and counts.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(project.crossDirectTable.data());
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof(CrossDirectTable),
                            [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(project.header.crossDirectSet, 0);
    ShowSequence steps;
    std::vector<int> marks;
    EXPECT_EQ(editor.showCross(steps, marks).text, "No Cross Direct Data");
}

TEST_F(CrossDirectEditorTest, DeletedMessageTakesItsRecordAndTheOthersFollow) {
    TextEditor texts{document};
    ASSERT_TRUE(set(1, 2).accepted());
    ASSERT_TRUE(set(2, 5).accepted());
    ASSERT_TRUE(set(3, 7).accepted());
    ASSERT_TRUE(set(4, 5).accepted());

    // The records are message 2 (pair at 1), message 5 (pairs at 2 and 4) and message 7 (pair at
    // 3). Deleting message 5 drops its record and moves message 7's record into slot 1, with index
    // 6 and number 2.
    ASSERT_TRUE(texts.deleteText(5, true).accepted());
    ASSERT_EQ(tableCount(project.crossDirectTable), 2);
    EXPECT_EQ(record(0).number, 1);
    EXPECT_EQ(record(0).messageIndex, 2);
    EXPECT_EQ(record(1).number, 2);
    EXPECT_EQ(record(1).messageIndex, 6);  // still "title", now at position 6
    EXPECT_EQ(project.textTable[6].nameText(), "title");
    EXPECT_EQ(record(1).pairs[0].ramAddress, 3);
    // The slot left behind at the end is zeroed.
    EXPECT_EQ(record(2).number, 0);
    EXPECT_EQ(record(2).pairCount, 0);
    EXPECT_EQ(project.header.crossDirectSet, 1);

    // A message without a record moves the later records down only.
    ASSERT_TRUE(texts.deleteText(0, true).accepted());
    EXPECT_EQ(record(0).messageIndex, 1);
    EXPECT_EQ(record(1).messageIndex, 5);

    // Message 1's record goes with message 1, which leaves the other record at index 4; the next
    // deletion removes it, and with no records the set flag returns to 0.
    ASSERT_TRUE(texts.deleteText(1, true).accepted());
    ASSERT_TRUE(texts.deleteText(4, true).accepted());
    EXPECT_EQ(tableCount(project.crossDirectTable), 0);
    EXPECT_EQ(project.header.crossDirectSet, 0);
}

}  // namespace
}  // namespace lumadex
