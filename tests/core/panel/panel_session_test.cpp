/*
 * Exercises PanelSession, which ties a project document, a board and a receive frame to a grid and
 * the message texts. It covers setting a Cross Direct entry from the menu address and the selected
 * message, and building the commands that restore a design on a board. It also covers fanning grid
 * changes out to several listeners. The document's undo, redo and Clear All Cross Direct reach the
 * session's cross marks, so the marks follow the table.
 */
#include "core/panel/panel_session.h"

#include <gtest/gtest.h>

#include <set>

#include "support/recording_board.h"
#include "support/recording_grid_listener.h"

namespace lumadex {
namespace {

struct SessionRig {
    Project project;
    ProjectDocument document{project};
    test::RecordingBoard board;
    ReceiveFrame frame;
    PanelSession session{document, board, frame};
};

TEST(PanelSession, SetAsCrossDirectTakesTheMenusAddressAndTheSelectedMessage) {
    SessionRig r;
    // The entry's pair takes the menu address and the mask the grid holds at that byte, so cell
    // 47, column 7 of address 5, sets it up.
    r.session.grid().setGridCell(0x05 * 8 + 7, true);  // 0x05 holds 0x01
    r.session.setMenuAddress(0x05);

    // With no message selected (-1) the session returns a prompt and writes nothing to the table
    // or the marks.
    r.session.texts().setSelectedMessage(-1);
    EXPECT_EQ(r.session.setAsCrossDirect().text, "Please select text !");
    EXPECT_TRUE(r.session.texts().crossMarks().empty());

    r.session.texts().setSelectedMessage(2);
    const EditOutcome set = r.session.setAsCrossDirect();
    ASSERT_TRUE(set.changed);
    EXPECT_EQ(r.project.crossDirectTable[0].messageIndex, 2);
    EXPECT_EQ(r.project.crossDirectTable[0].pairs[0].ramAddress, 0x05);
    EXPECT_EQ(r.project.crossDirectTable[0].pairs[0].bitMask, 0x01);
    EXPECT_EQ(r.session.texts().crossMarks(), std::set<int>{2});
    // The list line of a marked message gets a (Cross) suffix.
    EXPECT_EQ(r.session.texts().listLines()[2], "pause   (Cross)");

    // The marks say what the table held; an undo takes them away with it.
    ASSERT_TRUE(r.document.undo());
    EXPECT_EQ(r.project.header.crossDirectSet, 0);
    EXPECT_TRUE(r.session.texts().crossMarks().empty());

    // Clear All Cross Direct takes the marks away too.
    ASSERT_TRUE(r.document.redo());
    // The mark is added by hand after the redo, showing that clearing removes marks however they
    // were set.
    r.session.texts().markCross(2);
    ASSERT_TRUE(r.session.clearAllCrossDirect().changed);
    EXPECT_TRUE(r.session.texts().crossMarks().empty());
}

TEST(PanelSession, RestoreCommandsSetTheDesignsModeThenWriteTheImage) {
    SessionRig r;
    // The edit goes through the document, so the header the grid reads carries driver 0, mode 0x0B
    // and keyScanSize 40.
    r.document.apply({"Mode", DesignTable::Settings, -1}, [](Project& p) {
        p.header.driverIc = 0;
        p.header.modeSet = 0x0B;
        p.header.keyScanSize = 40;
        return EditOutcome::done();
    });
    r.session.grid().setGridCell(0x02 * 8 + 1, true);
    r.board.clear();

    const std::vector<BoardCommand> commands = r.session.restoreCommands();
    ASSERT_FALSE(commands.empty());
    // The first command sets the mode from modeSet and keyScanSize, and the rest are exactly the
    // grid's image commands.
    EXPECT_EQ(commands.front(), (BoardCommand{kCmdSetDisplayMode, 0x0B, 40}));
    const std::vector<BoardCommand> image = r.session.grid().imageCommands();
    EXPECT_EQ(std::vector<BoardCommand>(commands.begin() + 1, commands.end()), image);
    // The image writes start at address 0, so index 2 is address 2; cell 17 is column 1 there, bit
    // 0x80 >> 1 = 0x40.
    EXPECT_EQ(image[2], (BoardCommand{kCmdWriteRam, 0x02, 0x40}));
    EXPECT_TRUE(r.board.bytes.empty());
}

TEST(PanelSession, EveryGridListenerHearsEveryChange) {
    SessionRig r;
    test::RecordingGridListener window{r.board};
    test::RecordingGridListener view{r.board};
    r.session.grid().addListener(&window);
    r.session.grid().addListener(&view);
    // Toggling cell 9 twice turns it on then off; the third toggle, on cell 10, reaches only the
    // listener still registered.
    r.session.grid().toggleCell(9);
    r.session.grid().toggleCell(9);
    r.session.grid().removeListener(&view);
    r.session.grid().toggleCell(10);
    ASSERT_EQ(window.cells.size(), 3u);
    ASSERT_EQ(view.cells.size(), 2u);
    EXPECT_TRUE(view.cells[0].on);
    EXPECT_FALSE(view.cells[1].on);
    EXPECT_EQ(view.cells[1].cell, 9);
    EXPECT_TRUE(r.session.grid().ramBitPicked());
}

}  // namespace
}  // namespace lumadex
