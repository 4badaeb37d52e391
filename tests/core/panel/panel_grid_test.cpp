/*
 * Drives PanelGrid against a recording board and listener. It pins down which board commands each
 * grid action sends, in what order relative to listener notifications, and how cell, image,
 * lit-address and enabled state change. The actions are single-cell ticks, address-label row
 * switching, setRow, Turn All On and Off, display off and applyGridExtent. It also covers
 * imageCommands, which works out the writes that rebuild the display image on a board without
 * sending anything. Cells run 8 per RAM byte with column 0 as the 0x80 bit. The grid reads the
 * driver and mode from the header it was given, so tests change them through use().
 */
#include "core/panel/panel_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/recording_board.h"
#include "support/recording_grid_listener.h"

namespace lumadex {
namespace {

using test::Bytes;
using test::command;
using test::concat;

// A grid on the start-up header (16312, mode 3, keyScanSize 24) with a
// recording board and listener.
class PanelGridTest : public ::testing::Test {
protected:
    // Registered before any test step so that every notification, set-up calls included, is
    // recorded; forget() drops them when a test wants only what follows.
    PanelGridTest() { grid.addListener(&listener); }

    // Changes only the header the grid reads; the enabled cells stay as they were until
    // applyGridExtent runs.
    void use(int driverIc, int modeSet) {
        header.driverIc = static_cast<std::uint8_t>(driverIc);
        header.modeSet = static_cast<std::uint8_t>(modeSet);
    }
    // Clears what the set-up sent and reported.
    void forget() {
        board.clear();
        listener.clear();
    }
    std::vector<int> cellsOn() const {
        std::vector<int> on;
        for (int k = 0; k < kGridCells; ++k)
            if (grid.cellOn(k)) on.push_back(k);
        return on;
    }
    static std::vector<int> range(int from, int to) {
        std::vector<int> r;
        for (int k = from; k <= to; ++k) r.push_back(k);
        return r;
    }
    // currentRamBit holds the address and single-bit mask of the cell that a change last went
    // through.
    void expectRamBit(std::uint8_t address, std::uint8_t mask) const {
        EXPECT_EQ(grid.currentRamBit().ramAddress, address);
        EXPECT_EQ(grid.currentRamBit().bitMask, mask);
    }

    ProjectHeader header;
    test::RecordingBoard board;
    ReceiveFrame frame;
    // Members are built in declaration order, so header, board and frame exist before the grid
    // takes them. The listener, which needs the board to count bytes already sent, comes after.
    PanelGrid grid{header, board, frame};
    test::RecordingGridListener listener{board};
};

TEST_F(PanelGridTest, StartsEmptyAndEnabled) {
    // A fresh grid enables all 512 cells and 64 addresses even though start-up mode 3 uses 14
    // bytes; narrowing waits for applyGridExtent.
    for (int k = 0; k < kGridCells; ++k) {
        ASSERT_FALSE(grid.cellOn(k));
        ASSERT_TRUE(grid.cellEnabled(k));
    }
    for (int a = 0; a < kRamBytes; ++a) {
        ASSERT_TRUE(grid.addressEnabled(a));
        ASSERT_FALSE(grid.addressLit(a));
        ASSERT_EQ(grid.displayImageByte(a), 0);
    }
    expectRamBit(0, 0);
    EXPECT_FALSE(grid.batch());
}

TEST_F(PanelGridTest, TickingAndUntickingTheFirstCell) {
    grid.setGridCell(0, true);
    // Cell 0 is address 0, column 0, bit 0x80, and the write carries the whole new byte, not just
    // the bit.
    EXPECT_EQ(board.bytes, command(0x21, 0x00, 0x80));
    expectRamBit(0x00, 0x80);
    EXPECT_EQ(grid.currentRamBitText(), "0x00,0x80");
    ASSERT_EQ(listener.cells.size(), 1u);
    EXPECT_EQ(listener.cells[0].cell, 0);
    EXPECT_TRUE(listener.cells[0].on);
    EXPECT_EQ(listener.cells[0].currentRamBit.bitMask, 0x80);

    forget();
    grid.setGridCell(0, false);
    // Unticking sends the byte with the bit cleared, here 0x00.
    EXPECT_EQ(board.bytes, command(0x21, 0x00, 0x00));
    EXPECT_EQ(grid.displayImageByte(0), 0x00);
    ASSERT_EQ(listener.cells.size(), 1u);
    EXPECT_FALSE(listener.cells[0].on);
}

TEST_F(PanelGridTest, EachCellSendsTheWholeByteAfterItsChange) {
    grid.setGridCell(15, true);  // CheckBox016: address 1, bit 0x01
    grid.setGridCell(8, true);   // CheckBox009: address 1, bit 0x80
    // The second write carries both bits, 0x01 | 0x80 = 0x81, because each write sends the byte as
    // it stands after the change.
    EXPECT_EQ(board.bytes, concat({command(0x21, 0x01, 0x01), command(0x21, 0x01, 0x81)}));
    EXPECT_EQ(grid.displayImageByte(1), 0x81);
    expectRamBit(0x01, 0x80);
}

TEST_F(PanelGridTest, ACellAlreadyInTheStateOrOutsideTheGridChangesNothing) {
    grid.setGridCell(5, true);
    grid.setGridCell(20, true);
    forget();

    // Cell 5 is already on, cell 6 already off, and 512 and -1 are outside 0..511, so none of
    // these sends, notifies or moves the current RAM bit.
    grid.setGridCell(5, true);
    grid.setGridCell(6, false);
    grid.setGridCell(512, true);
    grid.setGridCell(-1, true);
    EXPECT_TRUE(board.bytes.empty());
    EXPECT_TRUE(listener.cells.empty());
    expectRamBit(0x02, 0x08);  // still cell 20
    // Cell 5 is address 0, column 5, so its bit is 0x80 >> 5 = 0x04.
    EXPECT_EQ(grid.displayImageByte(0), 0x04);
}

TEST_F(PanelGridTest, DisabledCellsCanStillBeSetByTheProgram) {
    use(1, 0x00);  // 8 bytes in use
    grid.applyGridExtent();
    ASSERT_FALSE(grid.cellEnabled(100));
    // Cell 100 is address 12, column 4, bit 0x08; a cell disabled by the extent is still written
    // and sent when set through setGridCell.
    grid.setGridCell(100, true);
    EXPECT_EQ(board.bytes, command(0x21, 12, 0x08));
}

TEST_F(PanelGridTest, AddressLabelSwitchesItsRowWithOneCommandSentFirst) {
    grid.addressLabelClick(0x0A);  // Ram0A, image byte 0
    // Cell 80 holds the 16312's test bit 0x80 for this row and is off, so the row is switched on
    // with one 0xFF write covering all eight cells.
    EXPECT_EQ(board.bytes, command(0x21, 0x0A, 0xFF));
    EXPECT_EQ(cellsOn(), range(80, 87));  // CheckBox081 .. CheckBox088
    EXPECT_EQ(grid.displayImageByte(0x0A), 0xFF);
    EXPECT_TRUE(grid.addressLit(0x0A));
    // The current RAM bit ends on the row's last cell, column 7, mask 0x01.
    expectRamBit(0x0A, 0x01);
    ASSERT_EQ(listener.cells.size(), 8u);
    // bytesBefore counts board bytes already sent when a cell was reported. Each equals the whole
    // single command, so the write goes out before any listener hears of the cells.
    for (const auto& c : listener.cells) EXPECT_EQ(c.bytesBefore, 6u) << "cell " << c.cell;
    EXPECT_FALSE(grid.batch());

    forget();
    grid.addressLabelClick(0x0A);
    // Now the test bit is set, so the same click switches the row off with one 0x00 write and
    // reports the address as no longer lit.
    EXPECT_EQ(board.bytes, command(0x21, 0x0A, 0x00));
    EXPECT_TRUE(cellsOn().empty());
    EXPECT_EQ(grid.displayImageByte(0x0A), 0x00);
    EXPECT_FALSE(grid.addressLit(0x0A));
    ASSERT_EQ(listener.addressLit.size(), 1u);
    EXPECT_FALSE(listener.addressLit[0].value);
}

TEST_F(PanelGridTest, AddressLabelRowTestUsesTheFirstColumnInUse) {
    struct Case {
        const char* what;
        int driverIc;
        int cellBefore;  // at address 5
        std::uint8_t sent;
        std::vector<int> onAfter;
        std::uint8_t imageAfter;
    };
    // Cells 40 and 44 are columns 0 and 4 of address 5. The click reads only the bit at the
    // driver's first column: 0x08 for the HT1621 and 0x80 for the 16312. When that bit is set the
    // row gets 0x00, and when it is clear the row gets 0xFF, whatever the other bits hold.
    const Case cases[] = {
        {"HT1621 bit 0x08 set: the row is on", 3, 44, 0x00, {}, 0x00},
        {"HT1621 bit 0x80 set: the row is off", 3, 40, 0xFF, {40, 44, 45, 46, 47}, 0xFF},
        {"16312 bit 0x08 set: the row is off", 1, 44, 0xFF, range(40, 47), 0xFF},
        {"16312 bit 0x80 set: the row is on", 1, 40, 0x00, {}, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own header, board and grid so that the driver choice and the earlier
        // cell cannot leak between cases.
        ProjectHeader h;
        h.driverIc = static_cast<std::uint8_t>(c.driverIc);
        h.modeSet = 0;
        test::RecordingBoard b;
        ReceiveFrame f;
        PanelGrid g(h, b, f);
        g.setGridCell(c.cellBefore, true);
        b.clear();
        g.addressLabelClick(5);
        EXPECT_EQ(b.bytes, command(0x21, 5, c.sent));
        std::vector<int> on;
        for (int k = 0; k < kGridCells; ++k)
            if (g.cellOn(k)) on.push_back(k);
        EXPECT_EQ(on, c.onAfter);
        EXPECT_EQ(g.displayImageByte(5), c.imageAfter);
        EXPECT_EQ(g.addressLit(5), c.sent == 0xFF);
    }
}

TEST_F(PanelGridTest, TurnAllOnSetsTheActiveCellsWithOneCommand) {
    use(1, 0x03);  // 16312, 7 digits: 14 bytes
    // A byte pending in the receive frame shows that Turn All On also empties the frame.
    frame.OnByteReceived(0x05);
    ASSERT_EQ(frame.count(), 1);
    grid.turnAllOn();
    // A single command switches every segment, and the cells and image are updated without any
    // per-cell writes.
    EXPECT_EQ(board.bytes, command(0x22, 1, 1));
    // 14 bytes times 8 columns gives cells 0..111; byte 14 onward stays dark.
    EXPECT_EQ(cellsOn(), range(0, 111));
    EXPECT_EQ(frame.count(), 0);
    EXPECT_EQ(grid.displayImageByte(13), 0xFF);
    EXPECT_EQ(grid.displayImageByte(14), 0x00);
    EXPECT_FALSE(grid.batch());
}

TEST_F(PanelGridTest, TurnAllOnWithAnLcdDriverSetsOnlyTheLowNibble) {
    use(3, 0x00);
    grid.turnAllOn();
    EXPECT_EQ(board.bytes, command(0x22, 1, 1));
    const auto on = cellsOn();
    // 32 bytes with columns 4..7 give 128 cells, from cell 4 (address 0, column 4) to cell 255
    // (address 31, column 7), and each image byte becomes 0x0F.
    ASSERT_EQ(on.size(), 32u * 4);
    EXPECT_EQ(on.front(), 4);
    EXPECT_EQ(on.back(), 255);
    EXPECT_EQ(grid.displayImageByte(31), 0x0F);
}

TEST_F(PanelGridTest, TurnAllOffSendsCellsLeftBeyondASmallerGeometry) {
    use(0, 0x0F);  // 16311, 16 digits: 48 bytes
    grid.turnAllOn();
    grid.addressLabelClick(3);  // row 3 was on: goes off, label stays blue
    grid.addressLabelClick(3);  // back on, label red
    ASSERT_TRUE(grid.addressLit(3));
    // The header shrinks to 24 bytes with no applyGridExtent, leaving addresses 24..47 lit outside
    // the geometry that turnAllOff now uses.
    use(0, 0x07);  // 8 digits: 24 bytes
    frame.OnByteReceived(0x05);
    forget();

    grid.turnAllOff();
    // Cells 0..191 go off silently under one All segments 0, 0; then every
    // cell at addresses 24..47 sends the bits its byte still has.
    Bytes expected = command(0x22, 0, 0);
    for (int a = 24; a < 48; ++a)
        for (int c = 0; c < 8; ++c) {
            // Cells go off in column order, so after column c the byte keeps the bits of columns c
            // + 1..7: 0x7F after column 0, 0x00 after column 7.
            const auto rest = static_cast<std::uint8_t>(0xFF >> (c + 1));
            const Bytes one = command(0x21, static_cast<std::uint8_t>(a), rest);
            expected.insert(expected.end(), one.begin(), one.end());
        }
    EXPECT_EQ(board.bytes, expected);
    EXPECT_TRUE(cellsOn().empty());
    for (int a = 0; a < kRamBytes; ++a) ASSERT_EQ(grid.displayImageByte(a), 0) << a;
    // The lit mark on address 3 goes too, though that byte was cleared silently inside the
    // geometry.
    EXPECT_FALSE(grid.addressLit(3));
    EXPECT_EQ(frame.count(), 0);
    expectRamBit(47, 0x01);  // the last cell that went off
    EXPECT_FALSE(grid.batch());
}

TEST_F(PanelGridTest, TurnAllOffWithinTheGeometryClearsTheCurrentRamBit) {
    grid.setGridCell(9, true);
    forget();
    grid.turnAllOff();
    // With nothing lit outside the geometry only the one command goes out, and the current RAM bit
    // falls back to address 0, mask 0.
    EXPECT_EQ(board.bytes, command(0x22, 0, 0));
    expectRamBit(0, 0);
    EXPECT_TRUE(cellsOn().empty());
}

TEST_F(PanelGridTest, TurnDisplayOffLeavesCellsBeyondTheActiveBytes) {
    use(1, 0x00);  // 8 bytes
    grid.setGridCell(3, true);
    grid.setGridCell(70, true);  // address 8, outside
    forget();
    // Unlike turnAllOff, turning the display off clears only the cells inside the active bytes and
    // sends nothing for the rest, so cell 70 stays on.
    grid.turnDisplayOff();
    EXPECT_EQ(board.bytes, command(0x22, 0, 0));
    EXPECT_EQ(cellsOn(), std::vector<int>{70});
}

TEST_F(PanelGridTest, ApplyGridExtentOnlyEnablesAndDisables) {
    grid.setGridCell(100, true);  // address 12
    forget();

    use(1, 0x00);  // 8 bytes
    grid.applyGridExtent();
    // Neither the board nor the cells hear of an extent change: cell 100 keeps its bit 0x08 in
    // image byte 12 while it is disabled.
    EXPECT_TRUE(board.bytes.empty());
    EXPECT_TRUE(listener.cells.empty());
    EXPECT_TRUE(grid.cellOn(100));
    EXPECT_EQ(grid.displayImageByte(12), 0x08);
    EXPECT_TRUE(grid.cellEnabled(63));
    EXPECT_FALSE(grid.cellEnabled(64));
    EXPECT_TRUE(grid.addressEnabled(7));
    EXPECT_FALSE(grid.addressEnabled(8));
    // 8 bytes leave cells 0..63 enabled, so 512 - 64 cells and 64 - 8 addresses are reported
    // disabled, the first report being cell 64.
    ASSERT_EQ(listener.cellEnabled.size(), 512u - 64);
    EXPECT_EQ(listener.cellEnabled.front().index, 64);
    EXPECT_FALSE(listener.cellEnabled.front().value);
    ASSERT_EQ(listener.addressEnabled.size(), 64u - 8);

    // Only the cells whose state changes are reported.
    listener.clear();
    use(1, 0x07);  // 22 bytes
    grid.applyGridExtent();
    // Going from 8 to 22 bytes re-enables addresses 8..21, which is 14 addresses and 8 * 14 = 112
    // cells from 64 to 175; cells whose state stays the same are not reported.
    ASSERT_EQ(listener.cellEnabled.size(), 8u * 14);
    EXPECT_EQ(listener.cellEnabled.front().index, 64);
    EXPECT_TRUE(listener.cellEnabled.front().value);
    EXPECT_EQ(listener.cellEnabled.back().index, 175);
    EXPECT_EQ(listener.addressEnabled.size(), 14u);

    // An LCD driver disables the high nibble of the bytes in use.
    listener.clear();
    use(4, 0x00);
    grid.applyGridExtent();
    // The HT1622 uses all 64 bytes but only columns 4..7 of each, so k % 8 >= 4 decides.
    for (int k = 0; k < kGridCells; ++k) ASSERT_EQ(grid.cellEnabled(k), k % 8 >= 4) << k;
    EXPECT_TRUE(grid.addressEnabled(63));
    EXPECT_FALSE(grid.batch());
}

TEST_F(PanelGridTest, SetRowFollowsTheDriverColumns) {
    use(4, 0x00);
    // With the HT1622, row 2 covers only cells 20..23, and each cell sends its own write as the
    // byte fills: 0x08, 0x0C, 0x0E, 0x0F.
    grid.setRow(2, true);
    EXPECT_EQ(cellsOn(), range(20, 23));
    EXPECT_EQ(board.bytes, concat({command(0x21, 2, 0x08), command(0x21, 2, 0x0C),
                                   command(0x21, 2, 0x0E), command(0x21, 2, 0x0F)}));
    forget();
    // Row 64 is past the last address, so nothing is sent.
    grid.setRow(64, true);
    EXPECT_TRUE(board.bytes.empty());
}

// A grid of its own for each case of a table.
struct GridRig {
    ProjectHeader header;
    test::RecordingBoard board;
    ReceiveFrame frame;
    PanelGrid grid{header, board, frame};
    void use(int driverIc, int modeSet) {
        header.driverIc = static_cast<std::uint8_t>(driverIc);
        header.modeSet = static_cast<std::uint8_t>(modeSet);
    }
};

TEST(PanelGridImage, CommandsRewriteTheImageIntoABoardOfUnknownRam) {
    struct Case {
        const char* what;
        void (*light)(GridRig&);
        int commands;  // active bytes plus lit bytes beyond them
    };
    // The second case stays inside the 14 active bytes of mode 3, so it adds no commands. The last
    // has 24 active bytes, 24 more lit at 24..47 and byte 63 lit by cell 511.
    const Case cases[] = {
        {"dark, 16312 mode 3: the 14 active bytes", [](GridRig&) {}, 14},
        {"cells and a label",
         [](GridRig& r) {
             r.grid.setGridCell(0x05 * 8 + 7, true);
             r.grid.setGridCell(0x05 * 8 + 0, true);
             r.grid.addressLabelClick(0x0A);
         },
         14},
        {"Turn All On with an LCD driver: the low nibbles",
         [](GridRig& r) {
             r.use(3, 0x00);
             r.grid.turnAllOn();
         },
         32},
        {"bytes left lit beyond a smaller geometry",
         [](GridRig& r) {
             r.use(0, 0x0F);  // 48 bytes
             r.grid.turnAllOn();
             r.grid.setGridCell(63 * 8 + 7, true);
             r.use(0, 0x07);  // 24 bytes; 24..47 and 63 stay lit
         },
         24 + 24 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridRig r;
        test::RecordingGridListener listener{r.board};
        c.light(r);
        // The board is cleared and the listener added only after the lighting, so what follows
        // shows that imageCommands itself sends and reports nothing.
        r.board.clear();
        r.grid.addListener(&listener);
        const auto image = r.grid.displayImage();
        const std::vector<BoardCommand> commands = r.grid.imageCommands();
        EXPECT_EQ(static_cast<int>(commands.size()), c.commands);
        // One write per byte in strictly rising address order, so no address is written twice.
        for (std::size_t i = 1; i < commands.size(); ++i)
            ASSERT_LT(commands[i - 1].a, commands[i].a);
        // Whatever a board's RAM held after its power cycle, the active
        // bytes and every lit byte are the image once the commands ran.
        for (const std::uint8_t before : {0x00, 0xA5, 0xFF}) {
            // Each fill pattern stands for RAM of unknown content; the image comes out the same
            // from all three only if every needed byte is written outright.
            std::array<std::uint8_t, kRamBytes> ram;
            ram.fill(before);
            for (const BoardCommand& command : commands) {
                ASSERT_EQ(command.code, kCmdWriteRam);
                ASSERT_LT(command.a, kRamBytes);
                ram[command.a] = command.b;
            }
            for (int a = 0; a < kRamBytes; ++a) {
                // Dark bytes beyond the active ones get no write, so their simulated RAM is left
                // unchecked.
                if (a < r.grid.activeByteCount() || image[a] != 0) {
                    ASSERT_EQ(ram[a], image[a]) << a;
                }
            }
        }
        // Working them out sends nothing and changes nothing.
        EXPECT_TRUE(r.board.bytes.empty());
        EXPECT_TRUE(listener.cells.empty());
        EXPECT_EQ(r.grid.displayImage(), image);
    }
}

}  // namespace
}  // namespace lumadex
