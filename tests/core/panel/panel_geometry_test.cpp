/*
 * Checks the static tables of PanelGeometry. They give how many RAM bytes each driver and mode
 * keeps in use and which column of a byte is the first in use. They also give which cell and
 * address indexes count as enabled, and how mode list items, positions and values map onto one
 * another. A cell index k stands for byte k / 8 and column k % 8, with column 0 being the byte's
 * 0x80 bit, as the checks on the last byte's columns assume. Unknown drivers and modes that have
 * no record come out as zero bytes, position 0, nullopt or an empty list rather than failing.
 */
#include "core/panel/panel_geometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lumadex {
namespace {

// One driver and mode, with the byte count and first column the geometry should give for them; an
// activeBytes of 0 marks a mode or driver that has no record, which disables every cell and
// address.
struct ExtentCase {
    const char* what;
    int driverIc;
    int modeSet;
    int activeBytes;
    int firstColumn;
};

// Each case reads as its description in the test's name and its failures.
void PrintTo(const ExtentCase& c, std::ostream* os) {
    *os << c.what;
}

class PanelGeometryExtent : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(PanelGeometryExtent, EnablesTheActiveBytesAndTheColumnsInUse) {
    const ExtentCase& c = GetParam();
    const int n = c.activeBytes;
    EXPECT_EQ(PanelGeometry::activeByteCount(c.driverIc, c.modeSet), n);
    EXPECT_EQ(PanelGeometry::firstColumn(c.driverIc), c.firstColumn);

    int enabledCells = 0;
    for (int k = 0; k < kGridCells; ++k)
        if (PanelGeometry::cellEnabled(c.driverIc, c.modeSet, k)) ++enabledCells;
    // Each active byte contributes its columns from firstColumn to 7. So the HT1621 with 32 bytes
    // from column 4 gives 32 * 4 = 128 cells, and the 16312 in mode 3 gives 14 * 8 = 112.
    EXPECT_EQ(enabledCells, n * (8 - c.firstColumn));
    int enabledAddresses = 0;
    for (int a = 0; a < kRamBytes; ++a)
        if (PanelGeometry::addressEnabled(c.driverIc, c.modeSet, a)) ++enabledAddresses;
    // Only addresses 0 to n - 1 are enabled, whatever the column rule, so the count equals the
    // byte count.
    EXPECT_EQ(enabledAddresses, n);

    if (n > 0) {
        // The last byte in use, its first and last column in use, and the
        // column just left of the columns in use.
        EXPECT_TRUE(PanelGeometry::addressEnabled(c.driverIc, c.modeSet, n - 1));
        // Cell 8 * (n - 1) + 7 is column 7 of byte n - 1; for the 16312 in mode 3, n = 14 gives
        // cell 111.
        EXPECT_TRUE(PanelGeometry::cellEnabled(c.driverIc, c.modeSet, 8 * (n - 1) + 7));
        EXPECT_TRUE(PanelGeometry::cellEnabled(c.driverIc, c.modeSet, 8 * (n - 1) + c.firstColumn));
        if (c.firstColumn > 0) {
            // Column firstColumn - 1 of byte 0, cell 3 for the HT drivers, lies in the unused high
            // nibble.
            EXPECT_FALSE(PanelGeometry::cellEnabled(c.driverIc, c.modeSet, c.firstColumn - 1));
        }
    }
    // Skipped when every byte is in use, as for the HT1622 with 64 bytes, since address n would
    // then be past the RAM.
    if (n < kRamBytes) {
        EXPECT_FALSE(PanelGeometry::addressEnabled(c.driverIc, c.modeSet, n));
        EXPECT_FALSE(PanelGeometry::cellEnabled(c.driverIc, c.modeSet, 8 * n + 7));
    }
    // Indexes just outside the grid and the RAM report disabled rather than being clipped to the
    // nearest valid one.
    EXPECT_FALSE(PanelGeometry::cellEnabled(c.driverIc, c.modeSet, -1));
    EXPECT_FALSE(PanelGeometry::cellEnabled(c.driverIc, c.modeSet, kGridCells));
    EXPECT_FALSE(PanelGeometry::addressEnabled(c.driverIc, c.modeSet, kRamBytes));
}

// The description becomes the test name, so each one is written with letters, digits and
// underscores only, the characters googletest accepts in a parameter name.
INSTANTIATE_TEST_SUITE_P(EveryDriver, PanelGeometryExtent,
                         ::testing::Values(ExtentCase{"16311_first_mode_8_digits", 0, 0x07, 24, 0},
                                           ExtentCase{"16311_last_mode_16_digits", 0, 0x0F, 48, 0},
                                           ExtentCase{"16312_first_mode", 1, 0x00, 8, 0},
                                           ExtentCase{"16312_mode_3_seven_digits", 1, 0x03, 14, 0},
                                           ExtentCase{"16312_last_mode_11_digits", 1, 0x07, 22, 0},
                                           ExtentCase{"16315_first_mode", 2, 0x00, 12, 0},
                                           ExtentCase{"16315_last_mode_12_digits", 2, 0x08, 36, 0},
                                           ExtentCase{"HT1621_low_nibble_of_32", 3, 0x00, 32, 4},
                                           ExtentCase{"HT1621_ignores_modeSet", 3, 0x05, 32, 4},
                                           ExtentCase{"HT1622_low_nibble_of_64", 4, 0x00, 64, 4},
                                           ExtentCase{"16311_mode_without_record", 0, 0x03, 0, 0},
                                           ExtentCase{"16312_mode_without_record", 1, 0x08, 0, 0},
                                           ExtentCase{"unknown_driver", 7, 0x03, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// The expected bit is 0x80 shifted right by the driver's first column: 0x80 for drivers 0 to 2
// with column 0, and 0x80 >> 4 = 0x08 for the two HT drivers.
TEST(PanelGeometry, RowTestBitIsTheFirstColumnInUse) {
    EXPECT_EQ(PanelGeometry::rowTestBit(0), 0x80);
    EXPECT_EQ(PanelGeometry::rowTestBit(1), 0x80);
    EXPECT_EQ(PanelGeometry::rowTestBit(2), 0x80);
    EXPECT_EQ(PanelGeometry::rowTestBit(3), 0x08);
    EXPECT_EQ(PanelGeometry::rowTestBit(4), 0x08);
}

TEST(PanelGeometry, ListItems) {
    EXPECT_EQ(PanelGeometry::driverItems(),
              (std::vector<std::string>{"16311", "16312", "16315", "HT1621", "HT1622"}));

    // The 16311 list starts at mode 0x07 and ends at 0x0F, while the 16312 and 16315 lists start
    // at 0x00, so position and mode value differ for the 16311 only.
    const auto m16311 = PanelGeometry::modeItems(0);
    ASSERT_EQ(m16311.size(), 9u);
    EXPECT_EQ(m16311.front(), "8 Digits, 20 Segment (16311)");
    EXPECT_EQ(m16311.back(), "16 Digits, 12 Segment (16311)");
    const auto m16312 = PanelGeometry::modeItems(1);
    ASSERT_EQ(m16312.size(), 8u);
    EXPECT_EQ(m16312[3], "7 Digits, 15 Segment (16312)");
    EXPECT_EQ(m16312.back(), "11 Digits, 11 Segment (16312)");
    const auto m16315 = PanelGeometry::modeItems(2);
    ASSERT_EQ(m16315.size(), 9u);
    EXPECT_EQ(m16315.front(), "4 Digits, 24 Segment (16315)");
    EXPECT_EQ(m16315.back(), "12 Digits, 16 Segment (16315)");
    // The two HT drivers have a single item each, and driver 5 has none, so a driver index past
    // the table yields an empty list.
    EXPECT_EQ(PanelGeometry::modeItems(3), std::vector<std::string>{"4 COM,  32 Segment (HT1621)"});
    EXPECT_EQ(PanelGeometry::modeItems(4), std::vector<std::string>{"8 COM,  32 Segment (HT1622)"});
    EXPECT_TRUE(PanelGeometry::modeItems(5).empty());
}

TEST(PanelGeometry, ModePositionAndModeValueAt) {
    struct Case {
        int driverIc;
        int modeSet;
        int position;
    };
    // modePosition falls back to position 0 both for a mode the driver lacks and for an unknown
    // driver, and the HT drivers ignore modeSet, so 0x42 still maps to 0.
    const Case positions[] = {
        {0, 0x07, 0}, {0, 0x0F, 8}, {1, 0x03, 3},
        {2, 0x08, 8}, {3, 0x42, 0},  // LCD drivers have one item
        {4, 0x00, 0}, {0, 0x03, 0},  // no such mode for the 16311: position 0
        {9, 0x03, 0},
    };
    for (const auto& c : positions)
        EXPECT_EQ(PanelGeometry::modePosition(c.driverIc, c.modeSet), c.position)
            << "driver " << c.driverIc << " mode " << c.modeSet;

    // modeValueAt inverts modePosition for positions inside the list; a position past the end, a
    // negative one, a second HT item and an unknown driver all give nullopt.
    EXPECT_EQ(PanelGeometry::modeValueAt(0, 0), std::optional<std::uint8_t>(0x07));
    EXPECT_EQ(PanelGeometry::modeValueAt(0, 8), std::optional<std::uint8_t>(0x0F));
    EXPECT_EQ(PanelGeometry::modeValueAt(1, 7), std::optional<std::uint8_t>(0x07));
    EXPECT_EQ(PanelGeometry::modeValueAt(3, 0), std::optional<std::uint8_t>(0x00));
    EXPECT_EQ(PanelGeometry::modeValueAt(4, 0), std::optional<std::uint8_t>(0x00));
    EXPECT_EQ(PanelGeometry::modeValueAt(0, 9), std::nullopt);
    EXPECT_EQ(PanelGeometry::modeValueAt(1, -1), std::nullopt);
    EXPECT_EQ(PanelGeometry::modeValueAt(3, 1), std::nullopt);
    EXPECT_EQ(PanelGeometry::modeValueAt(5, 0), std::nullopt);
}

TEST(PanelGeometry, ModeText) {
    // The value is always printed as two upper-case hex digits after 0x, so 0x03 keeps its leading
    // zero.
    EXPECT_EQ(PanelGeometry::modeText(0x03), "0x03");
    EXPECT_EQ(PanelGeometry::modeText(0x0F), "0x0F");
    EXPECT_EQ(PanelGeometry::modeText(0xAB), "0xAB");
}

}  // namespace
}  // namespace lumadex
