// vfd_cus.h: the settings section and the data tables, byte for byte.
#include "core/firmware/header_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/full_project.h"
#include "support/header_text.h"

namespace lumadex {
namespace {

using test::section;
using test::withLf;

// Converts the generator's CR LF output with withLf, so the expected texts below can be written
// with plain \n line ends.
std::string cusText(const Project& p) {
    return withLf(HeaderGenerator::vfdCus(p));
}
// Returns what test::section cuts out of the converted text for the given title, including the
// leading blank line seen in every expectation below.
std::string cusSection(const Project& p, std::string_view title) {
    return section(cusText(p), title);
}

// Fills icon record i and numbers it i + 1, so the records written by a test are numbered from 1
// in order.
void setIcon(Project& p, int i, const char* name, std::uint8_t address, std::uint8_t mask) {
    auto& r = p.iconTable[static_cast<std::size_t>(i)];
    r.number = static_cast<std::uint8_t>(i + 1);
    r.setName(name);
    r.ramAddress = address;
    r.bitMask = mask;
}

// The number is i + numberBase; every caller here passes 101, so record 0 gets number 101.
void setChar(CharTable& t, int i, int numberBase, const std::string& name, std::uint16_t pattern) {
    auto& r = t[static_cast<std::size_t>(i)];
    r.number = static_cast<std::uint8_t>(i + numberBase);
    r.setName(name);
    r.setPattern(pattern);
}

// Counts matches that do not overlap, because each search resumes after the whole match. For
// example, "0xff,0xff," occurs twice in "0xff,0xff,0xff,0xff,".
std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// ---- the file as a whole -----------------------------------------------------

TEST(VfdCusFile, SectionsInOrderWithCrLfAndTheClosingEndifsWithoutLineEnd) {
    // Repeats the whole-file check: all ten section headers in order, CR LF line ends, and the two
    // closing #endif lines with no line end after the last.
    const Project p;
    const std::string bytes = HeaderGenerator::vfdCus(p);
    const std::string text = withLf(bytes);  // fails on any line end but CR LF
    std::size_t at = 0;
    for (const char* title : {"vfd mode", "icon table", "wheel table", "Font Segment table",
                              "Font Sequence", "Text table", "Text start address table",
                              "DIRECT_CROSS_TABLE", "Character table", "Vfd Key "}) {
        const auto next = text.find(test::sectionHeader(title), at);
        ASSERT_NE(next, std::string::npos) << title;
        at = next + 1;
    }
    const std::string ending = "\r\n};\r\n\r\n#endif\r\n#endif";
    ASSERT_GE(bytes.size(), ending.size());
    EXPECT_EQ(bytes.substr(bytes.size() - ending.size()), ending);
}

// ---- settings ------------------------------------------------------------------

TEST(VfdCusSettings, StartUpProject) {
    // The same start-up settings text as in the settings test file. Its MAX_DISC_NUM of 7 and
    // MODESET of 3 come from the start-up wheel table and header.
    const Project p;
    EXPECT_EQ(cusSection(p, "vfd mode"), R"(
//  The following data is for vfd mode.
#ifndef _VFD_CUS_H_
#define _VFD_CUS_H_
#ifdef VFD_SUPPORT

#ifdef TEST_VFD
   #define VFD_16311
#else
 #define VFD_16312
#endif

//#define VFD_LED
#define MAX_SEG_SEQ_NUM    9
#define VFD_CONTROL    0x8f
#define MAX_DISC_NUM    7
#define SEG_SIZE    14
#ifdef TEST_VFD
   xdata BYTE _bCon_Key_flag  = 0;
   xdata BYTE MODESET = 0x3;
#else
#define MODESET    3
#endif

#ifdef VFD_16311
   #define TEST_MAX_VFD_ADDR          48
#else
   #define TEST_MAX_VFD_ADDR          22
#endif

#ifdef TEST_VFD
   #define MAX_VFD_ADDR          48
#else
   #define MAX_VFD_ADDR      14
#endif

)");
}

// One driver setting with the exact text of the three conditional blocks it changes.
struct DriverCase {
    int driverIc;
    int modeSet;
    const char* driverDefine;   // the line between #else and #endif
    const char* testAddresses;  // the two TEST_MAX_VFD_ADDR lines
    const char* maxAddresses;   // the two MAX_VFD_ADDR lines
};

void PrintTo(const DriverCase& c, std::ostream* os) {
    *os << "driverIc " << c.driverIc << ", modeSet " << c.modeSet;
}

class VfdCusDriver : public ::testing::TestWithParam<DriverCase> {};

// Writes the driver and mode into the header, then searches for each block whole, from its opening
// line to the blank line after #endif.
TEST_P(VfdCusDriver, DriverDefineAndRamAddressLimits) {
    const DriverCase& c = GetParam();
    Project p;
    p.header.driverIc = static_cast<std::uint8_t>(c.driverIc);
    p.header.modeSet = static_cast<std::uint8_t>(c.modeSet);
    const std::string s = cusSection(p, "vfd mode");
    EXPECT_NE(s.find(std::string("#else\n") + c.driverDefine + "#endif\n\n//#define VFD_LED\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(std::string("#ifdef VFD_16311\n") + c.testAddresses + "#endif\n\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(std::string("#ifdef TEST_VFD\n") + c.maxAddresses + "#endif\n\n"),
              std::string::npos)
        << s;
}

// An unknown driver (7) prints an empty driver line, and a mode the driver lacks (driver 1 with
// mode 9) gives a MAX_VFD_ADDR of 0. The TEST_MAX_VFD_ADDR values change only for the LCD drivers.
INSTANTIATE_TEST_SUITE_P(
    Drivers, VfdCusDriver,
    ::testing::Values(
        DriverCase{0, 12, " #define VFD_16311\n",
                   "   #define TEST_MAX_VFD_ADDR          48\n#else\n"
                   "   #define TEST_MAX_VFD_ADDR          22\n",
                   "   #define MAX_VFD_ADDR          48\n#else\n   #define MAX_VFD_ADDR      39\n"},
        DriverCase{1, 7, " #define VFD_16312\n",
                   "   #define TEST_MAX_VFD_ADDR          48\n#else\n"
                   "   #define TEST_MAX_VFD_ADDR          22\n",
                   "   #define MAX_VFD_ADDR          48\n#else\n   #define MAX_VFD_ADDR      22\n"},
        DriverCase{2, 0, " #define VFD_16315\n",
                   "   #define TEST_MAX_VFD_ADDR          48\n#else\n"
                   "   #define TEST_MAX_VFD_ADDR          22\n",
                   "   #define MAX_VFD_ADDR          48\n#else\n   #define MAX_VFD_ADDR      12\n"},
        // The LCD drivers have fixed sizes, whatever modeSet holds.
        DriverCase{3, 9, " #define LCD_HT1621\n",
                   "   #define TEST_MAX_VFD_ADDR         48\n#else\n"
                   "   #define TEST_MAX_VFD_ADDR          32\n",
                   "   #define MAX_VFD_ADDR          32\n#else\n   #define MAX_VFD_ADDR      32\n"},
        DriverCase{4, 0, " #define LCD_HT1622\n",
                   "   #define TEST_MAX_VFD_ADDR         64\n#else\n"
                   "   #define TEST_MAX_VFD_ADDR          64\n",
                   "   #define MAX_VFD_ADDR          64\n#else\n   #define MAX_VFD_ADDR      64\n"},
        // A mode the driver does not have, and an unknown driver: 0.
        DriverCase{1, 9, " #define VFD_16312\n",
                   "   #define TEST_MAX_VFD_ADDR          48\n#else\n"
                   "   #define TEST_MAX_VFD_ADDR          22\n",
                   "   #define MAX_VFD_ADDR          48\n#else\n   #define MAX_VFD_ADDR      0\n"},
        DriverCase{
            7, 3, "",
            "   #define TEST_MAX_VFD_ADDR          48\n#else\n"
            "   #define TEST_MAX_VFD_ADDR          22\n",
            "   #define MAX_VFD_ADDR          48\n#else\n   #define MAX_VFD_ADDR      0\n"}));

// The define is printed when crossDirectSet is exactly 1 or when the cross table holds a record.
// Otherwise the text has no line that ends with the name and is followed by a comment.
TEST(VfdCusSettings, DirectCrossDefineWhenTheTableIsUsedOrFlagged) {
    const std::string closing =
        "#endif\n\n#define DIRECT_CROSS_TABLE\n//  The following data is for icon table.";
    Project p;
    EXPECT_EQ(cusText(p).find("DIRECT_CROSS_TABLE\n//"), std::string::npos);

    p.header.crossDirectSet = 1;
    EXPECT_NE(cusText(p).find(closing), std::string::npos);

    p.header.crossDirectSet = 2;  // only 1 counts as set
    EXPECT_EQ(cusText(p).find("DIRECT_CROSS_TABLE\n//"), std::string::npos);

    p.crossDirectTable[0] = {1, 0, 1, {{0x02, 0x10}}};
    EXPECT_NE(cusText(p).find(closing), std::string::npos);
}

// ---- icons and wheel -------------------------------------------------------------

TEST(VfdCusIcons, TwoBytesPerIconFivePerLineAndNoBitAsFF) {
    // Icons print as address then mask, ten bytes (five icons) per line. Icon B has mask 0, so it
    // prints 0xff,0xff in place of both of its bytes, even though its address is 0x02.
    Project p;
    p.iconTable = {};
    setIcon(p, 0, "A", 0x01, 0x80);
    setIcon(p, 1, "B", 0x02, 0x00);  // no bit yet
    setIcon(p, 2, "C", 0x3F, 0x01);
    setIcon(p, 3, "D", 0x10, 0x02);
    setIcon(p, 4, "E", 0x11, 0x04);
    setIcon(p, 5, "F", 0x00, 0x08);
    // Record 6 is left empty, so output stops there and this record never appears in the expected
    // bytes.
    setIcon(p, 7, "AFTER_END", 0x20, 0x20);  // past the first empty record
    EXPECT_EQ(cusSection(p, "icon table"),
              "\n//  The following data is for icon table.\n"
              "code BYTE _pbVfdMode[] = {\n"
              "  0x1,0x80,0xff,0xff,0x3f,0x1,0x10,0x2,0x11,0x4,\n"
              "  0x0,0x8,\n"
              "};\n");

    // An empty table prints no bytes at all between the braces.
    p.iconTable = {};
    EXPECT_EQ(cusSection(p, "icon table"),
              "\n//  The following data is for icon table.\ncode BYTE _pbVfdMode[] = {\n};\n");
}

TEST(VfdCusWheel, PointsAsTheyStandAndAPlaceholderForNone) {
    // Unlike icons, wheel points print as they stand, so 0x7,0x0 and 0x0,0x0 are kept. The point
    // count also feeds MAX_DISC_NUM in the settings section, which gives 6 here.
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

    // With no points, the count is 0 and a single 0xff,0xff with no trailing comma keeps the array
    // from being empty.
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
    // Fills only record 0, with mask 1 on every slot. Because slot k sits at 0x10 + k, each
    // printed address names its slot; for example, 0x1a is slot 10.
    Project p;
    p.digitTable = {};
    auto& d = p.digitTable[0];
    d.number = 1;
    d.setName("SEG_ONE");
    for (int k = 0; k < kSegmentSlots; ++k)
        d.segments[k] = {static_cast<std::uint8_t>(0x10 + k), 0x01};
    // Slot 12 has no bit, so it should print as 0xff,0xff, the same way as an icon with mask 0.
    d.segments[12].bitMask = 0;  // P
    p.header.segmentSize = static_cast<std::uint8_t>(segmentSize);
    p.header.digitCount = static_cast<std::uint8_t>(digitCount);
    p.header.fontCount = 1;
    return p;
}

// Each row holds segmentSize address/mask pairs, so it has 28 bytes for 14 segments. The 11th pair
// is 0xff,0xff because slot 12 (P) has no bit. The second row belongs to digit 2, whose record is
// empty, so every pair there is unassigned.
TEST(VfdCusSegments, RowsFollowThePatternBitOrder) {
    // Bits A..H, M, J, P, N, K, R are slots 0..7, 10, 8, 12, 11, 9, 13.
    const std::string row =
        " {0x10,0x1,0x11,0x1,0x12,0x1,0x13,0x1,0x14,0x1,0x15,0x1,0x16,0x1,0x17,0x1,"
        "0x1a,0x1,0x18,0x1,0xff,0xff,0x1b,0x1,0x19,0x1,0x1d,0x1,},\n";
    const std::string unused =
        " {0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,"
        "0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,},\n";
    // The array dimensions are digitCount by twice the segment size, which gives [2][28] here.
    EXPECT_EQ(cusSection(oneDigitProject(14, 2), "Font Segment table"),
              "\n//  The following data is for Font Segment table.\n"
              "code BYTE _pbVfdSeg[2][28] = {\n" +
                  row + unused + "};\n");
}

TEST(VfdCusSegments, EightSegmentPanelPrintsSlotsAToH) {
    // With 8 segments only the first eight pairs, slots 0 to 7, are printed, giving a [1][16]
    // array.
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
    // Twenty-two rows are printed even though the table holds 20 records.
    EXPECT_EQ(count(s, "},\n"), 22u);
    // Row 0 has one unassigned pair (P). Rows 1 to 21 are empty records or lie past the table, so
    // all 14 of their pairs are unassigned: 1 + 21 * 14 = 295.
    EXPECT_EQ(count(s, "0xff,0xff,"), 1u + 21u * 14u);
}

TEST(VfdCusSequence, DigitNamesFivePerLineAndBarePrefixPastTheRecords) {
    // Six named records and a digit count of 7. Names get the VFD_ prefix and are printed five per
    // line. The seventh position has an empty record and prints as a bare VFD_.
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
              "  VFD_D5,VFD_,\n"
              "};\n");

    // Positions 6 to 19 are empty records (14 of them), and positions 20 to 24 lie past the table
    // (5 more). That makes 19 bare entries.
    p.header.digitCount = 25;  // past the 20 records
    EXPECT_EQ(count(cusSection(p, "Font Sequence"), "VFD_,"), 19u);
}

// ---- texts ---------------------------------------------------------------------

TEST(VfdCusTexts, StartUpMessagesAndTheirStartAddresses) {
    // Only the start of the start-up text is pinned. The first message takes five bytes
    // ("0x24,0x23,0x24,0x1e,0x1f,"), so the second message starts at 5. Each start address is
    // followed by ", ", eight to a line.
    const Project p;
    const std::string text = cusText(p);
    EXPECT_NE(section(text, "Text table")
                  .find("code BYTE _pbVfdMsg[] = {\n  0x24,0x23,0x24,0x1e,0x1f,\n  0x24,"),
              std::string::npos);
    EXPECT_NE(section(text, "Text start address table")
                  .find("code WORD _pwMsgTable[] = {\n  0, 5, 10, 16, 21, 28, 35, 40, \n  46, "),
              std::string::npos);
}

// Each case writes its cells into message 0 and expects its byte line, in which the head byte
// comes first.
struct MessageCase {
    const char* what;
    int segmentSize;
    int digitCount;
    std::vector<std::pair<int, int>> cells;  // cell, value
    const char* bytes;                       // the message's line in _pbVfdMsg
    // When true, the test renames record 35 of the 14-segment character table so that the table
    // has no digit block.
    bool withoutDigitBlock = false;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.what;
}

class VfdCusMessage : public ::testing::TestWithParam<MessageCase> {};

// The message is followed by an empty one, whose start address shows the
// length that was counted for the first.
TEST_P(VfdCusMessage, EncodedBytesAndLength) {
    const MessageCase& c = GetParam();
    Project p;
    p.textTable = {};
    p.textTable[0].number = 1;
    p.textTable[0].setName("first");
    // Cells not listed keep 0, which the encoding leaves in place when they lie inside the span.
    for (const auto& [cell, value] : c.cells)
        p.textTable[0].cells[cell] = static_cast<std::uint8_t>(value);
    p.textTable[1].number = 2;
    p.textTable[1].setName("second");
    // Segment size selects the character table used to encode values. Digit count limits which
    // cells the message may use.
    p.header.segmentSize = static_cast<std::uint8_t>(c.segmentSize);
    p.header.digitCount = static_cast<std::uint8_t>(c.digitCount);
    if (c.withoutDigitBlock) p.char14Table[35].setName("SEG_NUMBER_0");

    const std::string text = cusText(p);
    const std::string line(c.bytes);
    // The empty message: head 1 and the code of cell 0 (the blank's, 10, on both panels).
    const std::string empty = c.segmentSize == 8 || c.segmentSize == 14 ? "0x1,0xa," : "0x1,0x0,";
    EXPECT_EQ(section(text, "Text table"),
              "\n//  The following data is for Text table.\ncode BYTE _pbVfdMsg[] = {\n  " + line +
                  "\n  " + empty + "\n};\n")
        << c.what;
    // Every byte in the line ends with a comma, so the count of commas is the message length. For
    // example, "0x3,0xa,0xa,0x23," has 4 commas, so the second message starts at 4.
    const auto length = std::count(line.begin(), line.end(), ',');
    EXPECT_EQ(section(text, "Text start address table"),
              "\n//  The following data is for Text start address table.\n"
              "code WORD _pwMsgTable[] = {\n  0, " +
                  std::to_string(length) + ", \n};\n")
        << c.what;
}

// The range is inclusive: sameCell(0, 17, 101) gives 18 cells.
std::vector<std::pair<int, int>> sameCell(int from, int to, int value) {
    std::vector<std::pair<int, int>> cells;
    for (int k = from; k <= to; ++k) cells.emplace_back(k, value);
    return cells;
}

// The head byte holds the first used cell in its high nibble and the span of cells in its low
// nibble. For example, cells 3 to 5 give 0x33, cells 0 to 2 give 0x3, and cell 19 alone gives
// 0x31.
INSTANTIATE_TEST_SUITE_P(
    Messages, VfdCusMessage,
    ::testing::Values(
        MessageCase{"empty: head 1 and the blank's code", 14, 20, {}, "0x1,0xa,"},
        // 100 is the 14-segment blank: it counts for the extent, an inner 0 is kept.
        MessageCase{
            "blank 100 and inner empty cell", 14, 20, {{0, 100}, {2, 125}}, "0x3,0xa,0xa,0x23,"},
        MessageCase{"digits and a record after the block",
                    14,
                    20,
                    {{3, 135}, {4, 144}, {5, 145}},
                    "0x33,0x0,0x9,0x2d,"},
        // First cell 17: the high nibble keeps only 17 * 16 & 0xF0.
        MessageCase{"first cell past 15", 14, 20, {{17, 101}, {19, 101}}, "0x13,0xb,0xa,0xb,"},
        // 18 cells: the low nibble keeps 18 & 0x0F, every code is still printed.
        MessageCase{"span past 15", 14, 20, sameCell(0, 17, 101),
                    "0x2,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,0xb,"},
        MessageCase{
            "cells past the digit count are not used", 14, 4, {{1, 125}, {6, 125}}, "0x11,0x23,"},
        MessageCase{"digit count past the 20 cells", 14, 30, {{19, 125}}, "0x31,0x23,"},
        // 8 segments: values are Char8Table positions, also from 100 on.
        MessageCase{"8-segment codes",
                    8,
                    9,
                    {{2, 18}, {3, 26}, {4, 37}, {5, 100}},
                    "0x24,0x1c,0x0,0x25,0x64,"},
        MessageCase{
            "no character table: values unchanged", 10, 9, {{0, 5}, {1, 125}}, "0x2,0x5,0x7d,"},
        MessageCase{"no digit block", 14, 9, {{0, 136}}, "0x1,0x2e,", true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- direct-cross table ------------------------------------------------------------

TEST(VfdCusDirectCross, OffsetsPerMessageAndTheEntriesTheyPointTo) {
    // Cross records list their fields in order: number, message, pair count, then pairs.
    // _pbMsgDirectTable has one byte per message. Messages 1, 3 and 9 point at offsets 0, 5 and 6.
    // The entry for message 1 takes five bytes (count 2 plus four), and the entry for message 3
    // takes one byte (count 0), which is why the offsets are 0, 5 and 6.
    Project p;
    p.textTable = {};
    for (int m = 0; m < 10; ++m)
        p.textTable[static_cast<std::size_t>(m)].number = static_cast<std::uint8_t>(m + 1);
    auto& t = p.crossDirectTable;
    t[0] = {1, 1, 2, {{0x01, 0x80}, {0x02, 0x41}}};
    t[1] = {2, 3, 0, {}};
    t[2] = {3, 1, 1, {{0x3F, 0xFF}}};  // a second entry for message 1: not used
    // The count of 10 is printed as 0xa. The eight stored pairs follow, and the two pairs past the
    // record print as zeros.
    t[3] = {4, 9, 10, {}};             // damaged: more pairs than the record holds
    for (int k = 0; k < kCrossPairs; ++k)
        t[3].pairs[k] = {static_cast<std::uint8_t>(0x10 + k), 0x01};
    // Message 30 lies outside the ten messages, so this record appears in neither table.
    t[4] = {5, 30, 1, {{0x05, 0x05}}};  // no such message
    // Record 5 is empty, so output stops there, and message 0 keeps its 0xff even though this
    // record names it.
    t[6] = {7, 0, 1, {{0x06, 0x06}}};   // past the first empty record

    EXPECT_EQ(cusSection(p, "DIRECT_CROSS_TABLE"),
              "\n//  The following data is for DIRECT_CROSS_TABLE.\n"
              "#ifdef DIRECT_CROSS_TABLE\n"
              "code BYTE _pbMsgDirectTable[] = {\n"
              "  0xff,0,0xff,5,0xff,0xff,0xff,0xff,\n"
              "  0xff,6,\n"
              "};\n"
              "code BYTE _pbVfdDirectMsg[] = { \n"
              " 0x2,0x1,0x80,0x2,0x41,\n"
              " 0x0,\n"
              " 0xa,0x10,0x1,0x11,0x1,0x12,0x1,0x13,0x1,0x14,0x1,0x15,0x1,0x16,0x1,0x17,0x1,"
              "0x0,0x0,0x0,0x0,\n"
              "\n};\n"
              "#endif\n\n");
}

TEST(VfdCusDirectCross, EveryEighthEntryOpensALine) {
    // Message m gets a record with no pairs, so each entry is one byte and the offsets run from 0
    // to 8, eight to a line.
    Project p;
    p.textTable = {};
    for (std::uint8_t m = 0; m < 9; ++m) {
        p.textTable[m].number = static_cast<std::uint8_t>(m + 1);
        p.crossDirectTable[m] = {static_cast<std::uint8_t>(m + 1), m, 0, {}};
    }
    std::string entries;
    // An extra " \n" goes before entries 0 and 8, because each eighth entry opens a new line.
    for (int i = 0; i < 9; ++i) entries += std::string(i % 8 == 0 ? " \n" : "") + " 0x0,\n";
    EXPECT_EQ(cusSection(p, "DIRECT_CROSS_TABLE"),
              "\n//  The following data is for DIRECT_CROSS_TABLE.\n"
              "#ifdef DIRECT_CROSS_TABLE\n"
              "code BYTE _pbMsgDirectTable[] = {\n  0,1,2,3,4,5,6,7,\n  8,\n};\n"
              "code BYTE _pbVfdDirectMsg[] = {" +
                  entries + "\n};\n#endif\n\n");
}

TEST(VfdCusDirectCross, NoEntriesMarksEveryMessage) {
    // Every message offset is 0xff, eight per line, and the entry array is empty.
    const Project p;  // 24 messages, no entries
    EXPECT_EQ(cusSection(p, "DIRECT_CROSS_TABLE"),
              "\n//  The following data is for DIRECT_CROSS_TABLE.\n"
              "#ifdef DIRECT_CROSS_TABLE\n"
              "code BYTE _pbMsgDirectTable[] = {\n"
              "  0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,\n"
              "  0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,\n"
              "  0xff,0xff,0xff,0xff,0xff,0xff,0xff,0xff,\n"
              "};\n"
              "code BYTE _pbVfdDirectMsg[] = {\n};\n"
              "#endif\n\n");
}

// ---- character table -----------------------------------------------------------------

// A 14-segment table: the blank, A, the ten digits (pattern 0x100 + d), and B.
Project digitsInTheMiddle() {
    // Record 0 is the blank, record 1 is A, records 2 to 11 are the digits, and record 12 is B.
    // Each digit's pattern is 0x100 + d, so its low byte is d and its high byte is 1.
    Project p;
    p.char14Table = {};
    setChar(p.char14Table, 0, 101, "SEG_CHAR_", 0x0000);
    setChar(p.char14Table, 1, 101, "SEG_CHAR_A", 0x0177);
    for (int d = 0; d < 10; ++d)
        setChar(p.char14Table, 2 + d, 101, "SEG_DIGIT_" + std::to_string(d),
                static_cast<std::uint16_t>(0x100 + d));
    setChar(p.char14Table, 12, 101, "SEG_CHAR_B", 0x070F);
    return p;
}

TEST(VfdCusCharacters, DigitsFirstThenTheRestWithBreaksByPosition) {
    // The digits come first, with codes 0 to 9, followed by blank, A and B. Line breaks follow the
    // records' table positions: digits at positions 2 to 4 share the first line, and positions 5
    // to 9 fill the next. Low and high bytes of each pattern go to separate arrays.
    EXPECT_EQ(cusSection(digitsInTheMiddle(), "Character table"),
              "\n//  The following data is for Character table.\n"
              "code BYTE _pbSegUnit[] = {0x0,0x1,0x2,\n"
              "  0x3,0x4,0x5,0x6,0x7,\n"
              "  0x8,0x9,\n"
              "  0x0,0x77,0xf,\n"
              "};\n\n"
              "code BYTE _pbSegUnitHi[] = {0x1,0x1,0x1,\n"
              "  0x1,0x1,0x1,0x1,0x1,\n"
              "  0x1,0x1,\n"
              "  0x0,0x1,0x7,\n"
              "};\n\n");
}

TEST(VfdCusCharacters, DigitBlockLastAddsOneZeroForTheRecordAfterIt) {
    // Here the blank sits at position 0 with pattern 0x0155, and the digits fill positions 1 to
    // 10.
    Project p;
    p.char14Table = {};
    setChar(p.char14Table, 0, 101, "SEG_CHAR_", 0x0155);
    for (int d = 0; d < 10; ++d)
        setChar(p.char14Table, 1 + d, 101, "SEG_DIGIT_" + std::to_string(d),
                static_cast<std::uint16_t>(d));
    // The digits use positions 1 to 4, then 5 to 9, then 10. The blank then prints as 0x55 (high
    // byte 0x1), and the empty record at position 11 adds one zero.
    EXPECT_EQ(cusSection(p, "Character table"),
              "\n//  The following data is for Character table.\n"
              "code BYTE _pbSegUnit[] = {0x0,0x1,0x2,0x3,\n"
              "  0x4,0x5,0x6,0x7,0x8,\n"
              "  0x9,\n"
              "  0x55,0x0,\n"
              "};\n\n"
              "code BYTE _pbSegUnitHi[] = {0x0,0x0,0x0,0x0,\n"
              "  0x0,0x0,0x0,0x0,0x0,\n"
              "  0x0,\n"
              "  0x1,0x0,\n"
              "};\n\n");
}

TEST(VfdCusCharacters, NoDigitBlockListsEveryRecordAtItsPosition) {
    Project p;
    p.char14Table = {};
    // The six records have patterns 0x11 to 0x66 and no digit names, so every record prints at its
    // own position, five per line.
    for (int i = 0; i < 6; ++i)
        setChar(p.char14Table, i, 101, "SEG_CHAR_" + std::string(1, static_cast<char>('A' + i)),
                static_cast<std::uint16_t>(0x11 * (i + 1)));
    const std::string s = cusSection(p, "Character table");
    EXPECT_NE(s.find("code BYTE _pbSegUnit[] = {\n  0x11,0x22,0x33,0x44,0x55,\n  0x66,\n};\n\n"),
              std::string::npos)
        << s;
}

TEST(VfdCusCharacters, EightSegmentStartUpTableHasNoHighBytes) {
    Project p;
    p.header.segmentSize = 8;
    // The start-up 8-segment table prints only _pbSegUnit, with the digit block first and the rest
    // after it.
    EXPECT_EQ(cusSection(p, "Character table"),
              "\n//  The following data is for Character table.\n"
              "code BYTE _pbSegUnit[] = {\n"
              "0x3f,0x6,0x5b,0x4f,\n"
              "  0x66,0x6d,0x7d,0x7,0x7f,\n"
              "  0x6f,\n"
              "  0x0,0x77,0x7c,0x39,0x58,\n"
              "  0x5e,0x79,0x71,0x6f,0x76,\n"
              "  0x30,0x1f,0x38,0x37,0x3f,\n"
              "  0x73,0x67,0x50,0x6d,0x78,\n"
              "  0x3e,0x66,0x6e,0x8,0xb6,\n"
              "  0x86,0x0,0x0,\n"
              "};\n");
}

TEST(VfdCusCharacters, StartUpFourteenSegmentTableEndsWithTheRecordsAfterTheDigits) {
    const std::string s = cusSection(Project(), "Character table");
    // The search must match right after the section header, so the digit codes are the first bytes
    // of _pbSegUnit.
    EXPECT_EQ(s.find("code BYTE _pbSegUnit[] = {\n  0x3f,0x6,0x5b,0x4f,0x66,\n  "
                     "0x6d,0x7d,0x7,0x7f,0x6f,\n  0x0,0x77,0xf,"),
              test::sectionHeader("Character table").size())
        << s;
    // The end of the low-byte table.
    EXPECT_NE(s.find("  0x3e,0x80,0x80,0x80,0x9,\n  0xff,0x8,0x0,0x0,\n};\n\n"), std::string::npos);
    // The end of the high-byte table.
    EXPECT_NE(s.find("  0x6,0x38,0x14,0x30,0x30,\n  0x3f,0x0,0x0,0x0,\n};\n\n"), std::string::npos);
}

TEST(VfdCusCharacters, DigitBlockAtTheEndOfAFullTableReadsZerosPastIt) {
    Project p;
    // All 80 records get pattern i, so each low byte equals the record's position.
    for (int i = 0; i < 80; ++i)
        setChar(p.char14Table, i, 101, "SEG_CHAR_C" + std::to_string(i),
                static_cast<std::uint16_t>(i));
    // Only five digit names are given, at positions 75 to 79. The block of ten therefore reaches
    // five places past the table, and these read as zeros.
    for (int d = 0; d < 5; ++d)
        p.char14Table[static_cast<std::size_t>(75 + d)].setName("SEG_DIGIT_" + std::to_string(d));
    const std::string s = cusSection(p, "Character table");
    EXPECT_NE(s.find("code BYTE _pbSegUnit[] = {\n  0x4b,0x4c,0x4d,0x4e,0x4f,\n  "
                     "0x0,0x0,0x0,0x0,0x0,\n  0x0,0x1,"),
              std::string::npos)
        << s;
    // The rest of the table runs up to position 74 (0x4a). It is followed by the one zero for the
    // record after the block.
    EXPECT_NE(s.find("0x49,0x4a,\n  0x0,\n};\n\ncode BYTE _pbSegUnitHi[]"), std::string::npos) << s;
}

TEST(VfdCusCharacters, OtherSegmentSizesPrintOnlyTheSectionHeader) {
    Project p;
    p.header.segmentSize = 10;
    // Segment size 10 has no character table of its own, so only the section header is printed.
    EXPECT_EQ(cusSection(p, "Character table"),
              "\n//  The following data is for Character table.\n");
}

// ---- key scan --------------------------------------------------------------------------

TEST(VfdCusKeyScan, KeyNamesEightPerLine) {
    Project p;
    // Ten scan entries print as key names, eight per line. The code 0x7B has no key name, so it
    // prints in hex. The section also closes the file with the two #endif lines.
    p.header.keyScanSize = 10;
    p.vfdKeyTable[0] = 0x12;  // IR_PLAY
    p.vfdKeyTable[2] = 0x7B;  // no key carries it
    p.vfdKeyTable[9] = 0x00;  // IR_NUM0
    EXPECT_EQ(cusSection(p, "Vfd Key "),
              "\n//  The following data is for Vfd Key .\n"
              "code BYTE _pbVfdKeyScan[] = {\n"
              "   IR_PLAY, IR_NONE, 0x7B, IR_NONE, IR_NONE, IR_NONE, IR_NONE, IR_NONE,\n"
              "   IR_NONE, IR_NUM0,\n"
              "};\n\n#endif\n#endif");
}

TEST(VfdCusKeyScan, ScanSizePastTheKeyTableReadsUnassignedKeys) {
    Project p;
    p.vfdKeyTable.fill(0x00);  // IR_NUM0 everywhere
    // A scan size of 50 over a table of 48 entries: the 48 stored entries print as IR_NUM0, and
    // the two past the table print as IR_NONE.
    p.header.keyScanSize = 50;
    const std::string s = cusSection(p, "Vfd Key ");
    EXPECT_EQ(count(s, " IR_NUM0,"), 48u);
    EXPECT_NE(s.find("\n   IR_NONE, IR_NONE,\n};\n"), std::string::npos) << s;
}

// ---- the largest design and settings past every table -----------------------------------

// Every table is full and the tables lie side by side in the project, so a
// read past the end of one would meet the data of the next: what lies past a
// table must come out as zero bytes (unassigned bits) or unassigned keys.
TEST(VfdCusLimits, FullTablesAndOutOfRangeSettingsStayInsideTheTables) {
    // Every count at 255 pushes each setting past its table, and the check is repeated for segment
    // sizes 14, 8 and 255.
    Project p = test::fullProject();
    p.header.digitCount = 255;
    p.header.keyScanSize = 255;
    p.header.fontCount = 255;
    for (const unsigned size : {14u, 8u, 255u}) {
        p.header.segmentSize = static_cast<std::uint8_t>(size);
        const std::string text = cusText(p);

        const std::string segments = section(text, "Font Segment table");
        EXPECT_EQ(count(segments, "},\n"), 255u) << size;
        // Every one of the 255 rows holds two bytes per segment.
        EXPECT_EQ(count(segments, "0x"), 255u * 2u * size) << size;
        // 20 records with 14 real slots each; rows past the records unassigned.
        EXPECT_EQ(count(segments, "0xff,0xff,"), 20u * (size - std::min(size, 14u)) + 235u * size)
            << size;
        // Twenty named digits and 235 positions past the table.
        EXPECT_EQ(count(section(text, "Font Sequence"), "VFD_,"), 235u);

        // Each message fills its 20 cells: head byte and 20 codes, nothing past them.
        EXPECT_NE(section(text, "Text start address table")
                      .find("{\n  0, 21, 42, 63, 84, 105, 126, 147, \n"),
                  std::string::npos);
        // One hundred start addresses are printed, each followed by ", ".
        EXPECT_EQ(count(section(text, "Text start address table"), ", "), 100u);

        // Past its 48 bytes the key table reads as unassigned: 0xFF, which no key carries.
        EXPECT_EQ(count(section(text, "Vfd Key "), " IR_KEY"), 48u);
        EXPECT_EQ(count(section(text, "Vfd Key "), " 0xFF,"), 255u - 48u);
        // The icon table prints 200 bytes whatever the settings, two per icon.
        EXPECT_EQ(count(section(text, "icon table"), "0x"), 200u);
    }
}

}  // namespace
}  // namespace lumadex
