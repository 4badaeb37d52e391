/*
 * Checks the icon editor, which binds each named icon record to one RAM address and bit mask taken
 * from a panel grid's current RAM bit. IconRig adds the editor to a panel rig that can click cells
 * and record the bytes sent to the board. The tests cover the list and its bit text, refusals and
 * confirmation questions that leave the project unchanged, update and clear, and add, insert and
 * remove with renumbering. They also cover Show Icon, which toggles an icon's cell and makes its
 * pair the current RAM bit.
 */
#include "core/panel/icon_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/panel/grid_cell.h"
#include "support/panel_rig.h"

namespace lumadex {
namespace {

using test::Bytes;
using test::command;
using test::concat;

// These are positions in the start-up list of 39 icons, which begins with TITLE and ends with
// ZOOM.
constexpr int kTitle = 0;
constexpr int kPbc = 4;
constexpr int kAngle = 5;
constexpr int kStartIcons = 39;

struct IconRig : test::PanelRig {
    IconEditor editor{document, grid};

    IconRecord& icon(int p) { return project.iconTable[static_cast<std::size_t>(p)]; }
    void fill() {
        // Fills from the first slot past tableCount up to kMaxIcons, so the table ends up full.
        for (int p = tableCount(project.iconTable); p < kMaxIcons; ++p) {
            icon(p).number = static_cast<std::uint8_t>(p + 1);
            icon(p).setName("I");
        }
    }
};

TEST(IconEditorTest, ListAndBitDisplay) {
    IconRig r;
    const auto names = r.editor.names();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kStartIcons));
    EXPECT_EQ(names.front(), "TITLE");
    EXPECT_EQ(names.back(), "ZOOM");
    // Bit text is address,mask in hex; a row past the list, no row, and a mask of 0 all read
    // Empty.
    EXPECT_EQ(r.editor.bitText(kTitle), "0x0B,0x80");
    EXPECT_EQ(r.editor.bitText(kStartIcons), "Empty");
    EXPECT_EQ(r.editor.bitText(-1), "Empty");
    r.icon(kTitle).bitMask = 0;
    EXPECT_EQ(r.editor.bitText(kTitle), "Empty");
}

TEST(IconEditorTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(IconRig&)> arrange;
        std::function<EditOutcome(IconRig&)> act;
        std::string message;
    };
    ShowSequence steps;
    const char* noSelection = "Please select Icon from Icon List";
    const char* noName = "Please input new icon Name!";
    // Checks run in a different order per call: rename checks the selection before the name, while
    // insert checks the name before the selection.
    const std::vector<Case> cases = {
        {"update", {}, [](IconRig& r) { return r.editor.update(-1); }, noSelection},
        {"delete", {}, [](IconRig& r) { return r.editor.remove(-1); }, noSelection},
        {"clear", {}, [](IconRig& r) { return r.editor.clear(-1); }, noSelection},
        {"show", {}, [&](IconRig& r) { return r.editor.show(-1, steps); }, noSelection},
        {"show past the list",
         {},
         [&](IconRig& r) { return r.editor.show(kStartIcons, steps); },
         noSelection},
        {"rename: selection before name",
         {},
         [](IconRig& r) { return r.editor.rename(-1, "", true); },
         noSelection},
        {"rename without a name",
         {},
         [](IconRig& r) { return r.editor.rename(2, "", true); },
         noName},
        {"add without a name", {}, [](IconRig& r) { return r.editor.add(""); }, noName},
        {"insert: name before selection",
         {},
         [](IconRig& r) { return r.editor.insert(-1, ""); },
         noName},
        {"insert without a selection",
         {},
         [](IconRig& r) { return r.editor.insert(-1, "X"); },
         noSelection},
        {"add to 100 icons", [](IconRig& r) { r.fill(); },
         [](IconRig& r) { return r.editor.add("X"); }, "Too many Icon,not more than 100"},
        {"insert into 100 icons", [](IconRig& r) { r.fill(); },
         [](IconRig& r) { return r.editor.insert(3, "X"); }, "Too many Icon,not more than 100"},
        {"show an empty icon", [](IconRig& r) { r.icon(3).bitMask = 0; },
         [&](IconRig& r) { return r.editor.show(3, steps); }, "This Icon is empty!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IconRig r;
        if (c.arrange) c.arrange(r);
        const Project before = r.project;
        const EditOutcome outcome = c.act(r);
        EXPECT_TRUE(outcome.refused());
        EXPECT_EQ(outcome.text, c.message);
        EXPECT_TRUE(r.project == before);
        // A refused call sends nothing to the board.
        EXPECT_TRUE(r.board.bytes.empty());
    }
}

TEST(IconEditorTest, QuestionsComeBeforeAnyChange) {
    IconRig r;
    const Project before = r.project;
    // With false, the call only asks its question and changes nothing; with true it carries the
    // change out.
    const EditOutcome clearAll = r.editor.clearAll(false);
    EXPECT_TRUE(clearAll.asks());
    EXPECT_EQ(clearAll.text, "Do you want to clean  all the Icon?");
    const EditOutcome rename = r.editor.rename(1, "NEW", false);
    EXPECT_TRUE(rename.asks());
    EXPECT_EQ(rename.text, "Do you want to change name of the Icon?");
    EXPECT_TRUE(r.project == before);

    EXPECT_EQ(r.editor.rename(1, "NEW", true).select, Selection::row(1));
    EXPECT_EQ(r.editor.names()[1], "NEW");

    // Clear all zeroes every mask but keeps addresses, numbers and names, and it selects row 0.
    EXPECT_EQ(r.editor.clearAll(true).select, Selection::row(0));
    for (int p = 0; p < kStartIcons; ++p) {
        EXPECT_EQ(r.icon(p).bitMask, 0);
        EXPECT_EQ(r.icon(p).ramAddress, before.iconTable[p].ramAddress);
        EXPECT_EQ(r.icon(p).number, p + 1);
    }
    EXPECT_EQ(r.editor.names().size(), static_cast<std::size_t>(kStartIcons));
}

TEST(IconEditorTest, UpdateClearAndUpdateAgain) {
    IconRig r;
    // The click makes 0x12,0x04 the current RAM bit, and update stores it in icon 2.
    r.click(0x12, 0x04);
    EXPECT_EQ(r.editor.update(2).select, Selection::row(2));
    EXPECT_EQ(r.editor.bitText(2), "0x12,0x04");
    // Clear keeps the address; the display reads Empty in between.
    r.editor.clear(2);
    EXPECT_EQ(r.icon(2).ramAddress, 0x12);
    EXPECT_EQ(r.editor.bitText(2), "Empty");
    r.click(0x13, 0x40);
    r.editor.update(2);
    EXPECT_EQ(r.editor.bitText(2), "0x13,0x40");
}

TEST(IconEditorTest, AddInsertDeleteKeepIconsNumbered) {
    IconRig r;
    r.click(0x01, 0x01);  // Add binds no bit, whatever the current one
    EXPECT_EQ(r.editor.add("EXTRA").select, Selection::row(kStartIcons));
    EXPECT_EQ(r.editor.names().back(), "EXTRA");
    EXPECT_EQ(r.icon(kStartIcons).number, kStartIcons + 1);
    EXPECT_EQ(r.editor.bitText(kStartIcons), "Empty");

    const IconRecord chapter = r.icon(1);
    // Insert at 1 puts a new record with address 0 there, shifts CHAPTER and the rest up one slot
    // and renumbers them.
    EXPECT_EQ(r.editor.insert(1, "NEW").select, Selection::row(1));
    EXPECT_EQ(r.icon(1).nameText(), "NEW");
    EXPECT_EQ(r.icon(1).ramAddress, 0);
    EXPECT_EQ(r.icon(2).nameText(), "CHAPTER");
    EXPECT_EQ(r.icon(2).ramAddress, chapter.ramAddress);
    for (int p = 0; p < kStartIcons + 2; ++p) ASSERT_EQ(r.icon(p).number, p + 1);

    // Removing row 1 brings CHAPTER back to row 1 and renumbers again.
    EXPECT_EQ(r.editor.remove(1).select, Selection::row(1));
    EXPECT_EQ(r.editor.names()[1], "CHAPTER");
    for (int p = 0; p < kStartIcons + 1; ++p) ASSERT_EQ(r.icon(p).number, p + 1);

    // Deleting the last icon leaves the row past the list, whose display
    // reads Empty.
    const int last = kStartIcons;
    const EditOutcome gone = r.editor.remove(last);
    EXPECT_EQ(gone.select, Selection::row(last));
    EXPECT_EQ(r.editor.names().size(), static_cast<std::size_t>(kStartIcons));
    // The freed slot at the end is zeroed.
    EXPECT_EQ(r.icon(last).number, 0);
    EXPECT_EQ(r.icon(last).nameText(), "");
    EXPECT_EQ(r.editor.bitText(*gone.select.named()), "Empty");
}

// Two presses of "Show Icon" on TITLE light its bit and darken it again, one
// Write RAM byte each and no pause; each makes it the current RAM bit.
TEST(IconEditorTest, ShowIconTwiceOnTitleAtTheBoard) {
    IconRig r;
    ShowSequence steps;
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(r.editor.show(kTitle, steps).accepted());
        playShow(steps, r.grid, r.board);
        // Each press makes the icon's whole pair the current RAM bit, mask included.
        EXPECT_EQ(r.grid.currentRamBit().ramAddress, 0x0B);
        EXPECT_EQ(r.grid.currentRamBit().bitMask, 0x80);
    }
    EXPECT_EQ(r.board.bytes, concat({command(0x21, 0x0B, 0x80), command(0x21, 0x0B, 0x00)}));
    EXPECT_TRUE(r.board.pauses.empty());
}

TEST(IconEditorTest, IconsSharingABitShowTheSameState) {
    IconRig r;
    ShowSequence steps;
    r.editor.show(kPbc, steps);
    playShow(steps, r.grid, r.board);
    r.editor.show(kAngle, steps);
    // PBC and ANGLE share 0x05,0x01, which PBC's show lit, so ANGLE's show turns it off.
    EXPECT_EQ(steps, ShowSequence{ShowStep::set(*GridCell::cellOf({0x05, 0x01}), false)});
    // The toggle reads the image byte, so another lit bit of the mask counts.
    r.icon(kAngle).bitMask = 0x03;
    r.grid.setGridCell(*GridCell::cellOf({0x05, 0x01}), false);
    r.click(0x05, 0x02);
    r.editor.show(kAngle, steps);
    // Only the cell of the lowest mask bit, 0x01, gets a step. That cell is dark, but 0x02 is lit
    // in the same byte, so the icon counts as lit and the step turns the cell off.
    EXPECT_EQ(steps, ShowSequence{ShowStep::set(*GridCell::cellOf({0x05, 0x01}), false)});
}

}  // namespace
}  // namespace lumadex
