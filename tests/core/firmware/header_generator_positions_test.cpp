// vfd_cus.h: icons, wheel points, digit segments and the digit order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/firmware/header_generator.h"
#include "support/header_text.h"
#include "support/vfd_cus_text.h"

namespace lumadex {
namespace {

using test::count;
using test::cusSection;
using test::cusText;
using test::setIcon;

// ---- icons and wheel -------------------------------------------------------------

TEST(VfdCusIcons, TwoBytesPerIconFivePerLineAndNoBitAsFF) {
    Project p;
    p.iconTable = {};
    setIcon(p, 0, "A", 0x01, 0x80);
    setIcon(p, 1, "B", 0x02, 0x00);  // no bit yet
    setIcon(p, 2, "C", 0x3F, 0x01);
    setIcon(p, 3, "D", 0x10, 0x02);
    setIcon(p, 4, "E", 0x11, 0x04);
    setIcon(p, 5, "F", 0x00, 0x08);
    setIcon(p, 7, "AFTER_END", 0x20, 0x20);  // past the first empty record
    EXPECT_EQ(cusSection(p, "icon table"),
              "\n//  The following data is for icon table.\n"
              "code BYTE _pbVfdMode[] = {\n"
              "  0x1,0x80,0xff,0xff,0x3f,0x1,0x10,0x2,0x11,0x4,\n"
              "  0x0,0x8,\n"
              "};\n");

    // No icon: one placeholder byte, since an array needs an element.
    p.iconTable = {};
    EXPECT_EQ(cusSection(p, "icon table"),
              "\n//  The following data is for icon table.\n"
              "code BYTE _pbVfdMode[] = {\n   0xff,\n};\n");
}

TEST(VfdCusWheel, PointsAsTheyStandAndAPlaceholderForNone) {
    Project p;
    p.wheelTable = {};
    const std::uint8_t points[][2] = {{0x07, 0x40}, {0x07, 0x00}, {0x00, 0x00},
                                      {0x01, 0x01}, {0x02, 0x02}, {0x03, 0x03}};
    for (std::uint8_t i = 0; i < 6; ++i)
        p.wheelTable[i] = {static_cast<std::uint8_t>(i + 1), points[i][0], points[i][1]};
    EXPECT_EQ(cusSection(p, "wheel table"),
              "\n//  The following data is for wheel table.\n"
              "#define MAX_WHEEL_NUM  6\n"
              "code BYTE _pbVfdDisc[] = {\n"
              "  0x7,0x40,0x7,0x0,0x0,0x0,0x1,0x1,0x2,0x2,\n"
              "  0x3,0x3,\n"
              "};\n");
    EXPECT_NE(cusText(p).find("#define MAX_DISC_NUM    6\n"), std::string::npos);

    p.wheelTable = {};
    EXPECT_EQ(cusSection(p, "wheel table"),
              "\n//  The following data is for wheel table.\n"
              "#define MAX_WHEEL_NUM  0\n"
              "code BYTE _pbVfdDisc[] = {\n"
              "   0xff,0xff\n"
              "};\n");
    EXPECT_NE(cusText(p).find("#define MAX_DISC_NUM    0\n"), std::string::npos);
}

// ---- digit positions ---------------------------------------------------------------

// One digit whose segment slot k sits at RAM address 0x10 + k, so a row shows
// the order in which the slots are printed. Slot P has no bit.
Project oneDigitProject(int segmentSize, int digitCount) {
    Project p;
    p.digitTable = {};
    auto& d = p.digitTable[0];
    d.number = 1;
    d.setName("SEG_ONE");
    for (int k = 0; k < kSegmentSlots; ++k)
        d.segments[k] = {static_cast<std::uint8_t>(0x10 + k), 0x01};
    d.segments[12].bitMask = 0;  // P
    p.header.segmentSize = static_cast<std::uint8_t>(segmentSize);
    p.header.digitCount = static_cast<std::uint8_t>(digitCount);
    p.header.fontCount = 1;
    return p;
}

TEST(VfdCusSegments, RowsFollowThePatternBitOrder) {
    // Bits A..H, M, J, P, N, K, R are slots 0..7, 10, 8, 12, 11, 9, 13.
    const std::string row =
        " {0x10,0x1,0x11,0x1,0x12,0x1,0x13,0x1,0x14,0x1,0x15,0x1,0x16,0x1,0x17,0x1,"
        "0x1a,0x1,0x18,0x1,0xff,0xff,0x1b,0x1,0x19,0x1,0x1d,0x1,},\n";
    const std::string unused =
        " {0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,"
        "0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,},\n";
    EXPECT_EQ(cusSection(oneDigitProject(14, 2), "Font Segment table"),
              "\n//  The following data is for Font Segment table.\n"
              "code BYTE _pbVfdSeg[2][28] = {\n" +
                  row + unused + "};\n");
}

TEST(VfdCusSegments, EightSegmentPanelPrintsSlotsAToH) {
    EXPECT_EQ(cusSection(oneDigitProject(8, 1), "Font Segment table"),
              "\n//  The following data is for Font Segment table.\n"
              "code BYTE _pbVfdSeg[1][16] = {\n"
              " {0x10,0x1,0x11,0x1,0x12,0x1,0x13,0x1,0x14,0x1,0x15,0x1,0x16,0x1,0x17,0x1,},\n"
              "};\n");
}

TEST(VfdCusSegments, SettingsBeyondTheTableReadAsUnassigned) {
    // 16 segments: the two slots past R do not exist and print as unassigned.
    EXPECT_NE(cusSection(oneDigitProject(16, 1), "Font Segment table")
                  .find("code BYTE _pbVfdSeg[1][32] = {\n {0x10,0x1,"),
              std::string::npos);
    EXPECT_NE(cusSection(oneDigitProject(16, 1), "Font Segment table")
                  .find("0x1d,0x1,0xff,0xff,0xff,0xff,},\n};\n"),
              std::string::npos);

    // 22 positions on a table of 20 records.
    const std::string s = cusSection(oneDigitProject(14, 22), "Font Segment table");
    EXPECT_EQ(count(s, "},\n"), 22u);
    EXPECT_EQ(count(s, "0xff,0xff,"), 1u + 21u * 14u);
}

TEST(VfdCusSequence, DigitConstantsFivePerLineAndRowNumbersPastTheRecords) {
    Project p;
    p.digitTable = {};
    for (int i = 0; i < 6; ++i) {
        p.digitTable[static_cast<std::size_t>(i)].number = static_cast<std::uint8_t>(i + 1);
        p.digitTable[static_cast<std::size_t>(i)].setName("D" + std::to_string(i));
    }
    p.header.digitCount = 7;
    EXPECT_EQ(cusSection(p, "Font Sequence"),
              "\n//  The following data is for Font Sequence.\n"
              "code BYTE _pbSegSequence[]= {\n"
              "  VFD_D0,VFD_D1,VFD_D2,VFD_D3,VFD_D4,\n"
              "  VFD_D5,6,\n"
              "};\n");

    p.header.digitCount = 25;  // past the 20 records
    const std::string s = cusSection(p, "Font Sequence");
    EXPECT_NE(s.find("  VFD_D5,6,7,8,9,\n  10,11,12,13,14,\n"), std::string::npos) << s;
    EXPECT_NE(s.find("  20,21,22,23,24,\n};\n"), std::string::npos) << s;
}

// A position is named by its constant exactly when a line of one of the two
// headers begins with that constant's define; otherwise by its row number.
struct SequenceNameCase {
    const char* digitName;
    const char* entry;
};

void PrintTo(const SequenceNameCase& c, std::ostream* os) {
    *os << "digit " << c.digitName;
}

class VfdCusSequenceName : public ::testing::TestWithParam<SequenceNameCase> {};

TEST_P(VfdCusSequenceName, ConstantWhenDefinedElseRowNumber) {
    Project p;  // fontCount 9: the first nine digits get their constants
    p.iconTable[0].setName("PLAY");
    p.digitTable[9] = p.digitTable[8];
    p.digitTable[9].number = 10;
    p.digitTable[9].setName(GetParam().digitName);
    p.header.digitCount = 10;
    const std::string s = cusSection(p, "Font Sequence");
    EXPECT_NE(s.find("VFD_SEG_SEC_LOW," + std::string(GetParam().entry) + "\n};\n"),
              std::string::npos)
        << s;
}

INSTANTIATE_TEST_SUITE_P(
    Names, VfdCusSequenceName,
    ::testing::Values(
        // Past fontCount the position's own constant is not written.
        SequenceNameCase{"SEG_EXTRA", "9,"},
        // Other constants of the two headers count: an icon's, a special
        // position's, the wheel-free VFD_CONTROL of the settings section.
        SequenceNameCase{"MODE_PLAY", "VFD_MODE_PLAY,"},
        SequenceNameCase{"SEG_TITLE", "VFD_SEG_TITLE,"},
        SequenceNameCase{"SEG_MAX", "VFD_SEG_MAX,"}, SequenceNameCase{"CONTROL", "VFD_CONTROL,"},
        // The name must be followed by a blank: a prefix of a constant is not one.
        SequenceNameCase{"SEG_TITLE_H", "9,"}, SequenceNameCase{"", "9,"},
        // Only defines at the start of a line: the driver defines are indented.
        SequenceNameCase{"16312", "9,"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(VfdCusPositions, NoDigitPositionGivesOneUnassignedRowAndAPlaceholder) {
    Project p = oneDigitProject(14, 0);
    std::string row = " {";
    for (int j = 0; j < 14; ++j) row += "0xff,0xff,";
    EXPECT_EQ(cusSection(p, "Font Segment table"),
              "\n//  The following data is for Font Segment table.\n"
              "code BYTE _pbVfdSeg[1][28] = {\n" +
                  row + "},\n};\n");
    EXPECT_EQ(cusSection(p, "Font Sequence"),
              "\n//  The following data is for Font Sequence.\n"
              "code BYTE _pbSegSequence[]= {\n   0xff,\n};\n");

    p.header.segmentSize = 8;
    EXPECT_NE(cusSection(p, "Font Segment table")
                  .find("code BYTE _pbVfdSeg[1][16] = {\n {0xff,0xff,0xff,0xff,0xff,0xff,0xff,"
                        "0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,},\n};\n"),
              std::string::npos);
}

}  // namespace
}  // namespace lumadex
