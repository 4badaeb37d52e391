/*
 * Tests CharEditor's edits of the 8- and 14-segment pattern tables, made through a ProjectDocument
 * that wraps one Project. The tests cover which patterns are protected, how deleting renumbers
 * later records and rewrites the text cells that point at them, the 80-record limit, confirmation
 * before renaming, clearing, segment bits and preview shapes. Each EditOutcome reports a refusal,
 * a question or an acceptance, with its message text and the row to select. Every refused edit
 * checked here leaves the Project equal to a copy taken before.
 */
#include "core/panel/char_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/edit/project_document.h"

namespace lumadex {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Positions in the start tables, not record numbers. In the 8-segment table SEG_CLEAN is at 36 and
// SEG_SPACE at 37.
constexpr int kClean14 = 47;  // SEG_CLEAN in the start Char14Table
constexpr int kSpace14 = 48;  // SEG_SPACE, the first pattern that is not basic
constexpr int kClean8 = 36;
constexpr int kSpace8 = 37;

// project is declared before document and editor, so it is built before they take a reference to
// it.
class CharEditorTest : public ::testing::Test {
protected:
    // Adds patterns at the end of the kind's table and returns the position
    // of the first.
    int add(int kind, std::initializer_list<const char*> names) {
        const int first = tableCount(project.charTable(kind));
        for (const char* name : names) EXPECT_TRUE(editor.addChar(kind, name).accepted());
        return first;
    }
    // Writes go straight into the Project, bypassing the editor, to set up references for the
    // tests.
    std::uint8_t& cell(int message, int k) {
        return project.textTable[static_cast<std::size_t>(message)].cells[k];
    }

    Project project;

    ProjectDocument document{project};
    CharEditor editor{document};
};

// Every pattern from position 0 up to and including SEG_CLEAN is basic and refused, with the
// pattern's name in the message.
TEST_F(CharEditorTest, BasicPatternsUpToSegCleanCannotBeDeleted) {
    struct Case {
        int kind;
        int position;
        const char* message;
    };
    const Case cases[] = {
        {14, 0, "'SEG_CHAR_'  is basic font sets, can not be deleted"},
        {14, 1, "'SEG_CHAR_A'  is basic font sets, can not be deleted"},
        {14, kClean14, "'SEG_CLEAN'  is basic font sets, can not be deleted"},
        {8, 26, "'SEG_DIGIT_0'  is basic font sets, can not be deleted"},
        {8, kClean8, "'SEG_CLEAN'  is basic font sets, can not be deleted"},
    };
    const Project before = project;
    for (const Case& c : cases) {
        const EditOutcome o = editor.deleteChar(c.kind, c.position);
        EXPECT_TRUE(o.refused());
        EXPECT_EQ(o.text, c.message);
    }
    EXPECT_TRUE(project == before);

    // SEG_SPACE follows SEG_CLEAN and no start text uses it.
    EXPECT_TRUE(editor.deleteChar(14, kSpace14).accepted());
    EXPECT_TRUE(editor.deleteChar(8, kSpace8).accepted());
    EXPECT_EQ(tableCount(project.char14Table), 48);
    EXPECT_EQ(tableCount(project.char8Table), 37);

    // Without a SEG_CLEAN record every pattern is basic.
    project.char8Table[kClean8].setName("CLEAN");
    EXPECT_EQ(editor.deleteChar(8, kClean8).text,
              "'CLEAN'  is basic font sets, can not be deleted");

    // After the deletions the 14-segment table holds 48 records, so both -1 and 48 are out of
    // range.
    EXPECT_EQ(editor.deleteChar(14, -1).text, "Please select Char to be delete");
    EXPECT_EQ(editor.deleteChar(14, 48).text, "Please select Char to be delete");
}

// Deleting position 48 moves X1, X2 and X3 from 49, 50 and 51 up to 48, 49 and 50. Cells pointing
// at them must drop by exactly one.
TEST_F(CharEditorTest, DeleteKeepsTextsShowingTheSameCharacters) {
    const int x = add(14, {"SEG_X1", "SEG_X2", "SEG_X3"});  // positions 49, 50, 51
    ASSERT_EQ(x, 49);
    // Message 0 "stop" uses cells 2..5; put the new patterns into the rest.
    cell(0, 0) = 100 + 50;   // X2
    cell(0, 1) = 100 + 51;   // X3
    cell(0, 6) = 100 + 49;   // X1
    cell(0, 12) = 100 + 51;  // beyond digitCount 9: not the panel's
    cell(1, 8) = 51;         // an 8-segment reference with the same low number
    const auto before = project.textTable[0];

    const EditOutcome o = editor.deleteChar(14, kSpace14);
    ASSERT_TRUE(o.accepted());
    EXPECT_TRUE(o.changed);
    // The selection moves to the row above the deleted one, 47.
    EXPECT_EQ(o.select, Selection::row(kSpace14 - 1));

    // Each reference moved with its record, and only once.
    EXPECT_EQ(cell(0, 0), 149);
    EXPECT_EQ(cell(0, 1), 150);
    EXPECT_EQ(cell(0, 6), 148);
    // Only the first digitCount cells are rewritten, so cell 12 keeps 151. The 8-segment value 51
    // in message 1 is not a 14-segment reference and stays too.
    EXPECT_EQ(cell(0, 12), 151);
    EXPECT_EQ(cell(1, 8), 51);
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(cell(0, k), before.cells[k]);
    EXPECT_EQ(editor.names(14)[static_cast<std::size_t>(cell(0, 0) - 100)], "SEG_X2");
    EXPECT_EQ(editor.names(14)[static_cast<std::size_t>(cell(0, 6) - 100)], "SEG_X1");

    // Records moved up with their numbers; the last one is free.
    ASSERT_EQ(tableCount(project.char14Table), 51);
    for (int i = 0; i < 51; ++i) EXPECT_EQ(project.char14Table[i].number, i + 101);
    EXPECT_EQ(project.char14Table[50].nameText(), "SEG_X3");
    EXPECT_EQ(project.char14Table[51].number, 0);
    EXPECT_EQ(project.char14Table[51].nameText(), "");
    EXPECT_EQ(project.char14Table[51].pattern(), 0);
}

// An 8-segment reference is the bare position, here 38. Cell 10 lies past the nine shown cells,
// and message 30 lies past the 24 used messages, so neither blocks the delete.
TEST_F(CharEditorTest, PatternUsedByAMessageCannotBeDeleted) {
    const int x = add(8, {"SEG_X"});
    // A cell the panel does not show, or a message after the end of the
    // table, does not count.
    cell(3, 10) = static_cast<std::uint8_t>(x);
    project.textTable[30].cells[0] = static_cast<std::uint8_t>(x);
    EXPECT_TRUE(editor.deleteChar(8, x).accepted());

    const int y = add(8, {"SEG_Y"});
    // Cell 8 is inside the shown nine, so this reference blocks deleting SEG_Y.
    cell(3, 8) = static_cast<std::uint8_t>(y);
    const Project before = project;
    const EditOutcome o = editor.deleteChar(8, y);
    EXPECT_EQ(o.text, "'SEG_Y'  has been used in Text Message, can not be deleted");
    EXPECT_TRUE(project == before);
}

// A new record takes the next free position and is numbered 101 + position (150 at 49) or 1 +
// position (39 at 38). Its name is cut to 20 characters and its pattern starts at 0.
TEST_F(CharEditorTest, AddCharNumbersByTableAndStopsAtEighty) {
    EXPECT_EQ(editor.addChar(14, "").text, "Please input new Char Name!");

    const EditOutcome o = editor.addChar(14, "SEG_CHAR_LONGER_THAN_TWENTY");
    ASSERT_TRUE(o.accepted());
    EXPECT_EQ(o.select, Selection::row(49));
    EXPECT_EQ(project.char14Table[49].number, 150);
    EXPECT_EQ(project.char14Table[49].nameText(), "SEG_CHAR_LONGER_THAN");
    EXPECT_EQ(project.char14Table[49].pattern(), 0);

    EXPECT_EQ(editor.addChar(8, "SEG_X").select, Selection::row(38));
    EXPECT_EQ(project.char8Table[38].number, 39);

    while (tableCount(project.char8Table) < 80) ASSERT_TRUE(editor.addChar(8, "F").accepted());
    const Project before = project;
    // The empty-name check comes before the full-table check, so a full table still reports the
    // missing name first.
    EXPECT_EQ(editor.addChar(8, "").text, "Please input new Char Name!");
    EXPECT_EQ(editor.addChar(8, "G").text, "Too many Char,not more than 80");
    EXPECT_TRUE(project == before);
}

TEST_F(CharEditorTest, RenameAsksAndClearAndSegmentsNeedASelection) {
    EXPECT_EQ(editor.changeName(14, -1, "A", false).text,
              "Please select Char from Character List ");
    EXPECT_EQ(editor.changeName(14, 3, "", false).text, "Please input new Char Name!");
    // Without confirmation the editor only asks and leaves the name as it was. Repeating the call
    // with confirmation applies the change.
    const EditOutcome ask = editor.changeName(14, 3, "SEG_NEW", false);
    EXPECT_TRUE(ask.asks());
    EXPECT_EQ(ask.text, "Do you want to change name of the Char?");
    EXPECT_EQ(project.char14Table[3].nameText(), "SEG_CHAR_b");
    const EditOutcome done = editor.changeName(14, 3, "SEG_NEW", true);
    EXPECT_EQ(done.select, Selection::row(3));
    EXPECT_EQ(project.char14Table[3].nameText(), "SEG_NEW");

    // Position 38 equals the 8-segment count, so there is no record there to clear.
    EXPECT_EQ(editor.clearChar(8, 38).text, "Please select Char to be clear");
    EXPECT_TRUE(editor.clearChar(8, 1).accepted());
    EXPECT_EQ(project.char8Table[1].pattern(), 0);

    // On an 8-segment table the boxes of bits 8 to 13 still store their bit.
    EXPECT_TRUE(editor.setSegment(8, 1, 13, true).changed);
    EXPECT_TRUE(editor.setSegment(8, 1, 0, true).changed);
    EXPECT_EQ(editor.pattern(8, 1), 0x2001);
    EXPECT_TRUE(editor.setSegment(8, 1, 13, false).changed);
    EXPECT_EQ(editor.pattern(8, 1), 0x0001);
    // An out-of-range position reports no change and writes nothing, which is why index 38 stays
    // 0.
    EXPECT_FALSE(editor.setSegment(8, -1, 2, true).changed);
    EXPECT_FALSE(editor.setSegment(8, 38, 2, true).changed);
    EXPECT_EQ(project.char8Table[38].pattern(), 0);
}

// Bit 0 draws A and bit 6 draws G; on an 8-segment digit bit 6 also draws M. Bit 7 draws H1 to H4,
// plus N1 to N4 on 8. Bits 9, 11 and 12 draw J, N and K on 14.
TEST_F(CharEditorTest, PreviewShapesFollowTheDigitKind) {
    EXPECT_THAT(CharEditor::litShapes(0x0000, 14), IsEmpty());
    EXPECT_THAT(CharEditor::litShapes(0x0041, 14), ElementsAre("A", "G"));
    EXPECT_THAT(CharEditor::litShapes(0x0041, 8), ElementsAre("A", "G", "M"));
    EXPECT_THAT(CharEditor::litShapes(0x0080, 14), ElementsAre("H1", "H2", "H3", "H4"));
    EXPECT_THAT(CharEditor::litShapes(0x0080, 8),
                ElementsAre("H1", "H2", "H3", "H4", "N1", "N2", "N3", "N4"));
    // Bits above an 8-segment digit are kept but not drawn.
    EXPECT_THAT(CharEditor::litShapes(0x3F00, 8), IsEmpty());
    EXPECT_THAT(CharEditor::litShapes(0x1A00, 14),
                UnorderedElementsAre("J", "N1", "N2", "N3", "N4", "K1", "K2", "K3", "K4"));
    // A full 14-segment pattern lights 26 shapes, while all eight bits of an 8-segment pattern
    // light 16.
    EXPECT_EQ(CharEditor::litShapes(0x3FFF, 14).size(), 26u);
    EXPECT_EQ(CharEditor::litShapes(0x00FF, 8).size(), 16u);
}

// names returns one entry per counted record, and pattern gives 0 for a position past the used
// records.
TEST_F(CharEditorTest, NamesListTheTableOfTheKind) {
    const auto eight = editor.names(8);
    const auto fourteen = editor.names(14);
    ASSERT_EQ(eight.size(), 38u);
    ASSERT_EQ(fourteen.size(), 49u);
    EXPECT_EQ(eight[24], "SEG_CHAR_N");
    EXPECT_EQ(fourteen[45], "SEG_DIGIT_All");
    EXPECT_EQ(editor.pattern(8, 24), 0xB6);
    EXPECT_EQ(editor.pattern(14, 45), 0x3FFF);
    EXPECT_EQ(editor.pattern(14, 80), 0);
}

}  // namespace
}  // namespace lumadex
