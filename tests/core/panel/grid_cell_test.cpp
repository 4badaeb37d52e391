/*
 * Checks the GridCell helpers that map between the 512 grid cells and RAM pairs, and the names,
 * tooltips, labels and text shown for them. Each address has eight cells, from column 0 for bit
 * 0x80 to column 7 for bit 0x01.
 */
#include "core/panel/grid_cell.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(GridCell, MaskColumnCountsTheLowestSetBit) {
    struct Case {
        std::uint8_t mask;
        std::optional<int> column;
    };
    // With several bits set, the lowest one counts: 0x90 has 0x10 as its lowest bit, which is
    // column 3. A zero mask has no column.
    const Case cases[] = {
        {0x80, 0}, {0x40, 1}, {0x08, 4},
        {0x01, 7}, {0x81, 7},  // several bits: the lowest counts
        {0x90, 3}, {0xFF, 7}, {0x00, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridCell::maskColumn(c.mask), c.column) << "mask " << int(c.mask);
}

TEST(GridCell, CellOfAStoredPair) {
    // cellOf is address × 8 + column. For {5, 0x0C}, bit 0x04 is column 5, which gives 45. For
    // {64, 0x80} it gives 512, one past the last cell.
    EXPECT_EQ(GridCell::cellOf({10, 0x80}), 80);
    EXPECT_EQ(GridCell::cellOf({1, 0x01}), 15);
    EXPECT_EQ(GridCell::cellOf({63, 0x01}), 511);
    EXPECT_EQ(GridCell::cellOf({5, 0x0C}), 45);
    EXPECT_EQ(GridCell::cellOf({64, 0x80}), 512);  // beyond the grid: ignored by it
    EXPECT_EQ(GridCell::cellOf({10, 0x00}), std::nullopt);
}

TEST(GridCell, NamesTooltipsAndRamBits) {
    struct Case {
        int cell;
        const char* name;
        const char* tooltip;
        RamPair bit;
    };
    // Cell names count from 1 in three digits, and the tooltip is the bit in hex. Cell 83 is
    // address 83 / 8 = 10, column 3, so its bit is 0x10.
    const Case cases[] = {
        {0, "CheckBox001", "80", {0, 0x80}},    {8, "CheckBox009", "80", {1, 0x80}},
        {15, "CheckBox016", "01", {1, 0x01}},   {83, "CheckBox084", "10", {10, 0x10}},
        {511, "CheckBox512", "01", {63, 0x01}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GridCell::cellName(c.cell), c.name);
        EXPECT_EQ(GridCell::cellTooltip(c.cell), c.tooltip) << c.name;
        EXPECT_EQ(GridCell::ramBit(c.cell).ramAddress, c.bit.ramAddress) << c.name;
        EXPECT_EQ(GridCell::ramBit(c.cell).bitMask, c.bit.bitMask) << c.name;
        EXPECT_EQ(GridCell::cellOf(c.bit), c.cell) << c.name;
    }
}

TEST(GridCell, AddressLabelsAndRamBitText) {
    // Label names give the address in hex, and captions give it in decimal.
    EXPECT_EQ(GridCell::labelName(0), "Ram00");
    EXPECT_EQ(GridCell::labelCaption(0), "00");
    EXPECT_EQ(GridCell::labelName(10), "Ram0A");
    EXPECT_EQ(GridCell::labelCaption(10), "10");
    EXPECT_EQ(GridCell::labelName(63), "Ram3F");
    EXPECT_EQ(GridCell::labelCaption(63), "63");
    EXPECT_EQ(GridCell::ramBitText({10, 0x80}), "0x0A,0x80");
    EXPECT_EQ(GridCell::ramBitText({0x3F, 0x01}), "0x3F,0x01");
    EXPECT_EQ(GridCell::ramBitText({0, 0}), "0x00,0x00");
}

}  // namespace
}  // namespace lumadex
