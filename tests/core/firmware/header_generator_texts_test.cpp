// vfd_cus.h: text messages, their start addresses and the direct-cross table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/firmware/header_generator.h"
#include "support/header_text.h"
#include "support/vfd_cus_text.h"

namespace lumadex {
namespace {

using test::count;
using test::cusSection;
using test::cusText;
using test::section;

// ---- texts ---------------------------------------------------------------------

TEST(VfdCusTexts, StartUpMessagesAndTheirStartAddresses) {
    const Project p;
    const std::string text = cusText(p);
    EXPECT_NE(section(text, "Text table")
                  .find("code BYTE _pbVfdMsg[] = {\n  0x24,0x23,0x24,0x1e,0x1f,\n  0x24,"),
              std::string::npos);
    EXPECT_NE(section(text, "Text start address table")
                  .find("code WORD _pwMsgTable[] = {\n  0, 5, 10, 16, 21, 28, 35, 40, \n  46, "),
              std::string::npos);
}

struct MessageCase {
    const char* what;
    int segmentSize;
    int digitCount;
    std::vector<std::pair<int, int>> cells;  // cell, value
    const char* bytes;                       // the message's line in _pbVfdMsg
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
    for (const auto& [cell, value] : c.cells)
        p.textTable[0].cells[cell] = static_cast<std::uint8_t>(value);
    p.textTable[1].number = 2;
    p.textTable[1].setName("second");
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
    const auto length = std::count(line.begin(), line.end(), ',');
    EXPECT_EQ(section(text, "Text start address table"),
              "\n//  The following data is for Text start address table.\n"
              "code WORD _pwMsgTable[] = {\n  0, " +
                  std::to_string(length) + ", \n};\n")
        << c.what;
}

std::vector<std::pair<int, int>> sameCell(int from, int to, int value) {
    std::vector<std::pair<int, int>> cells;
    for (int k = from; k <= to; ++k) cells.emplace_back(k, value);
    return cells;
}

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
    Project p;
    p.textTable = {};
    for (int m = 0; m < 10; ++m)
        p.textTable[static_cast<std::size_t>(m)].number = static_cast<std::uint8_t>(m + 1);
    auto& t = p.crossDirectTable;
    t[0] = {1, 1, 2, {{0x01, 0x80}, {0x02, 0x41}}};
    t[1] = {2, 3, 0, {}};
    t[2] = {3, 1, 1, {{0x3F, 0xFF}}};  // a second entry for message 1: not used
    t[3] = {4, 9, 10, {}};             // damaged: more pairs than the record holds
    for (int k = 0; k < kCrossPairs; ++k)
        t[3].pairs[k] = {static_cast<std::uint8_t>(0x10 + k), 0x01};
    t[4] = {5, 30, 1, {{0x05, 0x05}}};  // no such message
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
    Project p;
    p.textTable = {};
    for (std::uint8_t m = 0; m < 9; ++m) {
        p.textTable[m].number = static_cast<std::uint8_t>(m + 1);
        p.crossDirectTable[m] = {static_cast<std::uint8_t>(m + 1), m, 0, {}};
    }
    std::string entries;
    for (int i = 0; i < 9; ++i) entries += std::string(i % 8 == 0 ? " \n" : "") + " 0x0,\n";
    EXPECT_EQ(cusSection(p, "DIRECT_CROSS_TABLE"),
              "\n//  The following data is for DIRECT_CROSS_TABLE.\n"
              "#ifdef DIRECT_CROSS_TABLE\n"
              "code BYTE _pbMsgDirectTable[] = {\n  0,1,2,3,4,5,6,7,\n  8,\n};\n"
              "code BYTE _pbVfdDirectMsg[] = {" +
                  entries + "\n};\n#endif\n\n");
}

TEST(VfdCusDirectCross, NoEntriesMarksEveryMessage) {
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

// ---- a design without messages or direct-cross data -------------------------------

// An empty array gets one placeholder byte; the direct-cross arrays only when
// the header defines DIRECT_CROSS_TABLE, since otherwise they are not compiled
// and keep the text they always had.
TEST(VfdCusEmptyArrays, NoMessageAndNoDirectCrossEntry) {
    Project p;
    p.textTable = {};
    EXPECT_EQ(cusSection(p, "Text table"),
              "\n//  The following data is for Text table.\n"
              "code BYTE _pbVfdMsg[] = {\n   0xff,\n};\n");
    EXPECT_EQ(cusSection(p, "Text start address table"),
              "\n//  The following data is for Text start address table.\n"
              "code WORD _pwMsgTable[] = {\n   0xff,\n};\n");
    const std::string notCompiled =
        "\n//  The following data is for DIRECT_CROSS_TABLE.\n"
        "#ifdef DIRECT_CROSS_TABLE\n"
        "code BYTE _pbMsgDirectTable[] = {\n};\n"
        "code BYTE _pbVfdDirectMsg[] = {\n};\n"
        "#endif\n\n";
    EXPECT_EQ(cusSection(p, "DIRECT_CROSS_TABLE"), notCompiled);

    p.header.crossDirectSet = 1;
    EXPECT_EQ(cusSection(p, "DIRECT_CROSS_TABLE"),
              "\n//  The following data is for DIRECT_CROSS_TABLE.\n"
              "#ifdef DIRECT_CROSS_TABLE\n"
              "code BYTE _pbMsgDirectTable[] = {\n   0xff,\n};\n"
              "code BYTE _pbVfdDirectMsg[] = {\n   0xff,\n};\n"
              "#endif\n\n");

    // Messages, and an entry in use (which defines DIRECT_CROSS_TABLE) that
    // belongs to none of them.
    p = Project();
    p.crossDirectTable[0] = {1, 90, 1, {{0x01, 0x01}}};
    const std::string s = cusSection(p, "DIRECT_CROSS_TABLE");
    EXPECT_TRUE(s.ends_with("code BYTE _pbVfdDirectMsg[] = {\n   0xff,\n};\n#endif\n\n")) << s;
    EXPECT_NE(s.find("_pbMsgDirectTable[] = {\n  0xff,"), std::string::npos) << s;
}

}  // namespace
}  // namespace lumadex
