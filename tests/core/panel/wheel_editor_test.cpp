/*
 * Tests WheelEditor, which edits a project's wheel table through the rig's document and grid.
 * Every test builds a fresh WheelRig whose project starts with seven wheel points on RAM byte
 * 0x07, with masks from 0x40 down to 0x01. Add, update and insert take the grid's current RAM bit,
 * which a click sets. Refused actions must leave both the project and the board's bytes untouched.
 * Show writes commands that playShow sends through the grid to the board.
 */
#include "core/panel/wheel_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/panel/grid_cell.h"
#include "support/panel_rig.h"

namespace lumadex {
namespace {

using test::command;

// Number of wheel points in the rig's starting project, matching the seven lines ListLines
// expects.
constexpr int kStartPoints = 7;

struct WheelRig : test::PanelRig {
    // Base classes are built before members, so the document and grid the editor refers to already
    // exist here.
    WheelEditor editor{document, grid};

    // Direct access to the record at position p, so tests can read or overwrite it without going
    // through the editor.
    WheelRecord& point(int p) { return project.wheelTable[static_cast<std::size_t>(p)]; }
    // Fills every free position, from the first free record up to kMaxWheelPoints, with records on
    // 0x10,0x01 numbered p + 1, so the table ends up full and numbered without gaps.
    void fill() {
        for (int p = tableCount(project.wheelTable); p < kMaxWheelPoints; ++p)
            point(p) = {static_cast<std::uint8_t>(p + 1), 0x10, 0x01};
    }
};

TEST(WheelEditorTest, ListLines) {
    WheelRig r;
    // One "0xAA,0xMM" line per point, in table order.
    EXPECT_EQ(r.editor.lines(),
              (std::vector<std::string>{"0x07,0x40", "0x07,0x20", "0x07,0x10", "0x07,0x08",
                                        "0x07,0x04", "0x07,0x02", "0x07,0x01"}));
    // Both a position just past the last point and a negative position read as 0x00,0x00.
    EXPECT_EQ(r.editor.pointText(kStartPoints), "0x00,0x00");
    EXPECT_EQ(r.editor.pointText(-1), "0x00,0x00");
}

// Each case optionally arranges the rig, acts, and expects the refusal text, an unchanged project
// and no bytes sent to the board.
TEST(WheelEditorTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(WheelRig&)> arrange;
        std::function<EditOutcome(WheelRig&)> act;
        std::string message;
    };
    ShowSequence steps;
    const char* noSelection = "Please select wheel point !";
    // The first two cases show that update needs a change made on the grid first; setting the
    // current bit directly does not count as one.
    const std::vector<Case> cases = {
        {"update before any grid change, also without a selection",
         {},
         [](WheelRig& r) { return r.editor.update(-1); },
         "Please select new wheel point"},
        {"update before any grid change, whatever the current bit",
         [](WheelRig& r) {
             r.grid.setCurrentRamBit({0x03, 0x10});
         },
         [](WheelRig& r) { return r.editor.update(2); }, "Please select new wheel point"},
        {"update without a selection",
         [](WheelRig& r) {
             r.click(0x03, 0x10);
             // The click sends bytes to the board; clearing them leaves only what the action sends
             // to be checked.
             r.board.clear();
         },
         [](WheelRig& r) { return r.editor.update(-1); }, noSelection},
        {"insert without a selection",
         {},
         [](WheelRig& r) { return r.editor.insert(-1); },
         noSelection},
        {"show without a selection",
         {},
         [&](WheelRig& r) { return r.editor.show(-1, steps); },
         noSelection},
        {"show an empty point", [](WheelRig& r) { r.editor.add(); },
         [&](WheelRig& r) { return r.editor.show(kStartPoints, steps); }, "This Icon is empty!"},
        {"clear without a selection",
         {},
         [](WheelRig& r) { return r.editor.remove(-1); },
         "Please Select wheel to be deleted !"},
        {"add to 50 points", [](WheelRig& r) { r.fill(); },
         [](WheelRig& r) { return r.editor.add(); }, "Too many wheel point,not more than 50"},
        {"insert into 50 points", [](WheelRig& r) { r.fill(); },
         [](WheelRig& r) { return r.editor.insert(0); }, "Too many wheel point,not more than 50"},
    };
    // A new rig per case keeps one case's changes out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WheelRig r;
        if (c.arrange) c.arrange(r);
        const Project before = r.project;
        const EditOutcome outcome = c.act(r);
        EXPECT_TRUE(outcome.refused());
        EXPECT_EQ(outcome.text, c.message);
        EXPECT_TRUE(r.project == before);
        EXPECT_TRUE(r.board.bytes.empty());
    }
}

TEST(WheelEditorTest, AddUpdateInsertTakeTheCurrentRamBit) {
    WheelRig r;
    // Before any click the new point is 0x00,0x00.
    EXPECT_EQ(r.editor.add().select, Selection::row(kStartPoints));
    EXPECT_EQ(r.editor.lines().back(), "0x00,0x00");
    EXPECT_EQ(r.point(kStartPoints).number, kStartPoints + 1);

    r.click(0x21, 0x02);
    // The point stays shown while the list loses its selection.
    const EditOutcome updated = r.editor.update(kStartPoints);
    EXPECT_EQ(updated.select, Selection::none());
    EXPECT_EQ(updated.line, Selection::row(kStartPoints));
    EXPECT_EQ(r.editor.pointText(kStartPoints), "0x21,0x02");
    // The same bit may be used again.
    r.editor.update(0);
    EXPECT_EQ(r.editor.pointText(0), "0x21,0x02");

    r.click(0x22, 0x80);
    // insert(2) puts 0x22,0x80 before the old third point and shifts the rest down, giving nine
    // points.
    const EditOutcome inserted = r.editor.insert(2);
    EXPECT_EQ(inserted.select, Selection::row(0));  // the page shows the first point again
    EXPECT_EQ(r.editor.lines(), (std::vector<std::string>{"0x21,0x02", "0x07,0x20", "0x22,0x80",
                                                          "0x07,0x10", "0x07,0x08", "0x07,0x04",
                                                          "0x07,0x02", "0x07,0x01", "0x21,0x02"}));
    // Every record is renumbered to its position + 1 after the insert.
    for (int p = 0; p < 9; ++p) EXPECT_EQ(r.point(p).number, p + 1);
}

TEST(WheelEditorTest, ClearPointAndClearAll) {
    WheelRig r;
    // Removing position 1 drops 0x07,0x20, so position 1 now holds 0x07,0x10, six points remain
    // and they are renumbered 1 to 6.
    EXPECT_EQ(r.editor.remove(1).select, Selection::row(1));
    EXPECT_EQ(r.editor.lines().size(), 6u);
    EXPECT_EQ(r.editor.pointText(1), "0x07,0x10");
    for (int p = 0; p < 6; ++p) EXPECT_EQ(r.point(p).number, p + 1);
    // Clearing the last point leaves the row on a free position.
    const EditOutcome last = r.editor.remove(5);
    EXPECT_EQ(last.select, Selection::row(5));
    EXPECT_EQ(r.editor.pointText(*last.select.named()), "0x00,0x00");
    EXPECT_EQ(r.point(5).number, 0);

    const Project before = r.project;
    // Without confirmation clearAll only asks and changes nothing; with it, every record's number,
    // address and mask become zero.
    const EditOutcome ask = r.editor.clearAll(false);
    EXPECT_TRUE(ask.asks());
    EXPECT_EQ(ask.text, "Do you want to clear all wheel?");
    EXPECT_TRUE(r.project == before);
    EXPECT_TRUE(r.editor.clearAll(true).changed);
    EXPECT_TRUE(r.editor.lines().empty());
    for (const WheelRecord& w : r.project.wheelTable) {
        EXPECT_EQ(w.number, 0);
        EXPECT_EQ(w.ramAddress, 0);
        EXPECT_EQ(w.bitMask, 0);
    }
}

TEST(WheelEditorTest, ShowPointToggles) {
    WheelRig r;
    ShowSequence steps;
    // Two presses on point 0 give two commands: the first carries mask 0x40 for byte 0x07 and the
    // second carries 0x00, so the point is lit and then put out.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(r.editor.show(0, steps).accepted());
        playShow(steps, r.grid, r.board);
    }
    EXPECT_EQ(r.board.bytes, test::concat({command(0x21, 0x07, 0x40), command(0x21, 0x07, 0x00)}));
}

}  // namespace
}  // namespace lumadex
