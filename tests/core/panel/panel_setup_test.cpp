/*
 * Checks PanelSetup, the driver and mode choice, against a grid and a recording board that share
 * the project's header. A driver click first clears the display using the old geometry. It then
 * takes the new driver's first mode, narrows the grid's enabled cells and addresses, and sends the
 * mode. Choosing a mode by list position only updates modeSet, the extent and the mode command.
 * Clicks are refused for an unknown driver, for a position outside the list and while refresh is
 * suppressed.
 */
#include "core/panel/panel_setup.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/edit/project_document.h"
#include "support/recording_board.h"
#include "support/recording_grid_listener.h"

namespace lumadex {
namespace {

using test::Bytes;
using test::command;
using test::concat;

// The editor's driver and mode choice on the start-up header (16312, mode 3),
// with keyScanSize 30 so that it shows in the Set display mode commands.
class PanelSetupTest : public ::testing::Test {
protected:
    PanelSetupTest() {
        header.keyScanSize = 30;
        grid.addListener(&listener);
    }
    // Highest enabled address, or -1 when none is enabled.
    int lastEnabledAddress() const {
        int last = -1;
        for (int a = 0; a < kRamBytes; ++a)
            if (grid.addressEnabled(a)) last = a;
        return last;
    }

    Project project;
    ProjectDocument document{project};
    // A reference into project, which is declared first so the reference binds to a built object;
    // the document, grid and tests all act on this one header.
    ProjectHeader& header = project.header;
    test::RecordingBoard board;
    ReceiveFrame frame;
    PanelGrid grid{header, board, frame};
    PanelSetup setup{document, grid, board};
    test::RecordingGridListener listener{board};
};

TEST_F(PanelSetupTest, ChoosingADriverTakesItsFirstMode) {
    struct Case {
        int driverIc;
        std::size_t modeItems;
        std::uint8_t modeSet;
        const char* modeText;
        int lastAddress;
        bool highNibble;
    };
    const Case cases[] = {
        {0, 9, 0x07, "0x07", 23, true},  // 16311: 8 digits, 20 segments
        {1, 8, 0x00, "0x00", 7, true},   {2, 9, 0x00, "0x00", 11, true},
        {3, 1, 0x00, "0x00", 31, false},  // HT1621
        {4, 1, 0x00, "0x00", 63, false},  // HT1622
    };
    // Cases run in order on one fixture, so each click starts from the previous case's driver.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driverIc);
        board.clear();
        ASSERT_TRUE(setup.driverClick(c.driverIc));
        EXPECT_EQ(header.driverIc, c.driverIc);
        EXPECT_EQ(setup.modeItems().size(), c.modeItems);
        EXPECT_EQ(header.modeSet, c.modeSet);
        EXPECT_EQ(setup.modeText(), c.modeText);
        EXPECT_EQ(lastEnabledAddress(), c.lastAddress);
        // Column 7 of the last byte is in use for every driver, but column 0 only for drivers 0 to
        // 2. The next byte's column 7 is disabled, and for the HT1622 that index, 519, is past the
        // grid.
        EXPECT_EQ(grid.cellEnabled(8 * c.lastAddress + 7), true);
        EXPECT_EQ(grid.cellEnabled(8 * c.lastAddress), c.highNibble);
        EXPECT_FALSE(grid.cellEnabled(8 * (c.lastAddress + 1) + 7));
        // The display is switched off before the new mode goes out with modeSet and keyScanSize
        // 30.
        EXPECT_EQ(board.bytes, concat({command(0x22, 0, 0), command(0x23, c.modeSet, 30)}));
    }
}

TEST_F(PanelSetupTest, ChoosingAModeSetsModeSetExtentAndSendsIt) {
    struct Case {
        int driverIc;
        int position;
        std::uint8_t modeSet;
        int lastAddress;
    };
    const Case cases[] = {
        {1, 7, 0x07, 21},  // 16312, 11 digits
        {2, 8, 0x08, 35},  // 16315, 12 digits
        {0, 8, 0x0F, 47},  // 16311, 16 digits
        {1, 3, 0x03, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // driverIc is written directly, so the position is read against that driver's list and no
        // clearing command goes out.
        header.driverIc = static_cast<std::uint8_t>(c.driverIc);
        board.clear();
        // Position 7 on the 16312 gives 0x07 and 22 bytes, last address 21; position 8 on the
        // 16311 gives 0x0F and 48 bytes, last address 47.
        ASSERT_TRUE(setup.selectDisplayMode(c.position));
        EXPECT_EQ(header.modeSet, c.modeSet);
        EXPECT_EQ(lastEnabledAddress(), c.lastAddress);
        EXPECT_EQ(setup.modePosition(), c.position);
        EXPECT_EQ(board.bytes, command(0x23, c.modeSet, 30));
    }
}

TEST_F(PanelSetupTest, AModePositionOutsideTheListChangesNothing) {
    // The 16312 list has positions 0..7, so -1 and 8 are refused, leaving mode 0x03, sending
    // nothing and reporting no enabled change.
    for (const int position : {-1, 8}) {
        EXPECT_FALSE(setup.selectDisplayMode(position));
        EXPECT_EQ(header.modeSet, 0x03);
        EXPECT_TRUE(board.bytes.empty());
        EXPECT_TRUE(listener.cellEnabled.empty());
    }
}

TEST_F(PanelSetupTest, DriverClickIsIgnoredWhileTheEditorIsRefreshed) {
    bool clicked = true;
    // Inside suppressed the click is refused, and the suppression ends once the callback returns.
    setup.suppressed([&] { clicked = setup.driverClick(0); });
    EXPECT_FALSE(clicked);
    EXPECT_FALSE(setup.refreshSuppressed());
    // Driver 5 is outside the list of five drivers, so it is refused as well.
    EXPECT_FALSE(setup.driverClick(5));
    EXPECT_EQ(header.driverIc, 1);
    EXPECT_EQ(header.modeSet, 0x03);
    EXPECT_TRUE(board.bytes.empty());
}

TEST_F(PanelSetupTest, ClickOnTheSelectedDriverStillClearsTheDisplay) {
    grid.setGridCell(0, true);    // address 0, inside the 14 bytes of mode 3
    grid.setGridCell(200, true);  // address 25, outside them
    grid.addressLabelClick(2);
    board.clear();
    listener.clear();

    // Clicking the driver already chosen still clears the display and resets it to the first mode.
    ASSERT_TRUE(setup.driverClick(1));
    // With the old geometry: active cells off silently, All segments 0, 0;
    // then the cell outside goes off with its own byte; then the first mode.
    EXPECT_EQ(board.bytes,
              concat({command(0x22, 0, 0), command(0x21, 25, 0x00), command(0x23, 0x00, 30)}));
    // Cell 200 is address 25, column 0, outside the 14 bytes, so it is the one cell that sends its
    // own 0x00 write; the lit label on address 2 is dropped too.
    for (int k = 0; k < kGridCells; ++k) ASSERT_FALSE(grid.cellOn(k)) << k;
    EXPECT_FALSE(grid.addressLit(2));
    EXPECT_EQ(header.modeSet, 0x00);
    EXPECT_EQ(setup.modeText(), "0x00");
}

TEST_F(PanelSetupTest, ClearingUsesTheOldDriversColumns) {
    // Low-nibble cells of HT1621 go off silently; a high-nibble cell that the
    // program set on is outside its columns and sends its own byte.
    header.driverIc = 3;
    header.modeSet = 0;
    grid.setGridCell(4, true);
    grid.setGridCell(0, true);
    board.clear();
    ASSERT_TRUE(setup.driverClick(0));
    EXPECT_EQ(board.bytes,
              concat({command(0x22, 0, 0), command(0x21, 0, 0x00), command(0x23, 0x07, 30)}));
}

TEST_F(PanelSetupTest, SendDisplayModeUsesTheHeader) {
    header.modeSet = 0x05;
    header.keyScanSize = 0x11;
    // The header's current values are sent as they stand, without looking them up in the mode
    // list.
    setup.sendDisplayMode();
    EXPECT_EQ(board.bytes, command(0x23, 0x05, 0x11));
}

}  // namespace
}  // namespace lumadex
