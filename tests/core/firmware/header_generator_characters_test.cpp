// vfd_cus.h: character patterns, the front-panel key map, and the largest design.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/firmware/header_generator.h"
#include "support/full_project.h"
#include "support/header_text.h"
#include "support/vfd_cus_text.h"

namespace lumadex {
namespace {

using test::count;
using test::cusSection;
using test::cusText;
using test::section;
using test::setChar;

// ---- character table -----------------------------------------------------------------

// A 14-segment table: the blank, A, the ten digits (pattern 0x100 + d), and B.
Project digitsInTheMiddle() {
    Project p;
    // Clearing the start-up table first leaves only the records set below, so the expected arrays
    // list nothing else.
    p.char14Table = {};
    setChar(p.char14Table, 0, 101, "SEG_CHAR_", 0x0000);
    setChar(p.char14Table, 1, 101, "SEG_CHAR_A", 0x0177);
    // Pattern 0x100 + d splits into low byte d and high byte 1, which tells the digits apart in
    // both arrays.
    for (int d = 0; d < 10; ++d)
        setChar(p.char14Table, 2 + d, 101, "SEG_DIGIT_" + std::to_string(d),
                static_cast<std::uint16_t>(0x100 + d));
    setChar(p.char14Table, 12, 101, "SEG_CHAR_B", 0x070F);
    return p;
}

// Digits at positions 2 to 11 print first, then the other records in position order: the blank
// (0x0), A (0x77) and B (0x0F, whose high byte is 0x7). A line breaks after each position that is
// 4 more than a multiple of five, and again after the digit block. That gives 2–4, 5–9, 10–11,
// then the rest.
TEST(VfdCusCharacters, DigitsFirstThenTheRestWithBreaksByPosition) {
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

// With the digits at positions 1 to 10, only record 0 (0x0155: low 0x55, high 0x1) is outside the
// block. The empty record 11 after the block still adds a 0x0 to each array.
TEST(VfdCusCharacters, DigitBlockLastAddsOneZeroForTheRecordAfterIt) {
    Project p;
    p.char14Table = {};
    setChar(p.char14Table, 0, 101, "SEG_CHAR_", 0x0155);
    for (int d = 0; d < 10; ++d)
        setChar(p.char14Table, 1 + d, 101, "SEG_DIGIT_" + std::to_string(d),
                static_cast<std::uint16_t>(d));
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

// Without any SEG_DIGIT_ names there is no block to move first. The six patterns 0x11 × (i + 1)
// run from 0x11 to 0x66, five to a line after an empty first line.
TEST(VfdCusCharacters, NoDigitBlockListsEveryRecordAtItsPosition) {
    Project p;
    p.char14Table = {};
    for (int i = 0; i < 6; ++i)
        setChar(p.char14Table, i, 101, "SEG_CHAR_" + std::string(1, static_cast<char>('A' + i)),
                static_cast<std::uint16_t>(0x11 * (i + 1)));
    const std::string s = cusSection(p, "Character table");
    EXPECT_NE(s.find("code BYTE _pbSegUnit[] = {\n  0x11,0x22,0x33,0x44,0x55,\n  0x66,\n};\n\n"),
              std::string::npos)
        << s;
}

// The eight-segment start-up table is written as a single array with no _pbSegUnitHi. The section
// also ends after "};\n" with no further blank line.
TEST(VfdCusCharacters, EightSegmentStartUpTableHasNoHighBytes) {
    Project p;
    p.header.segmentSize = 8;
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
    // A match at exactly the header's length means the digit patterns open the array directly
    // after the section header.
    EXPECT_EQ(s.find("code BYTE _pbSegUnit[] = {\n  0x3f,0x6,0x5b,0x4f,0x66,\n  "
                     "0x6d,0x7d,0x7,0x7f,0x6f,\n  0x0,0x77,0xf,"),
              test::sectionHeader("Character table").size())
        << s;
    // This tail belongs to _pbSegUnit; the next line's tail belongs to _pbSegUnitHi.
    EXPECT_NE(s.find("  0x3e,0x80,0x80,0x80,0x9,\n  0xff,0x8,0x0,0x0,\n};\n\n"), std::string::npos);
    EXPECT_NE(s.find("  0x6,0x38,0x14,0x30,0x30,\n  0x3f,0x0,0x0,0x0,\n};\n\n"), std::string::npos);
}

// Only positions 75 to 79 are named as digits, yet the block still takes ten entries from 75.
// Positions 80 to 84 lie past the 80 records and print 0x0. Records 0 to 74 follow, and the record
// after the block, 85, also lies past the table and adds the last 0x0.
TEST(VfdCusCharacters, DigitBlockAtTheEndOfAFullTableReadsZerosPastIt) {
    Project p;
    for (int i = 0; i < 80; ++i)
        setChar(p.char14Table, i, 101, "SEG_CHAR_C" + std::to_string(i),
                static_cast<std::uint16_t>(i));
    for (int d = 0; d < 5; ++d)
        p.char14Table[static_cast<std::size_t>(75 + d)].setName("SEG_DIGIT_" + std::to_string(d));
    const std::string s = cusSection(p, "Character table");
    EXPECT_NE(s.find("code BYTE _pbSegUnit[] = {\n  0x4b,0x4c,0x4d,0x4e,0x4f,\n  "
                     "0x0,0x0,0x0,0x0,0x0,\n  0x0,0x1,"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("0x49,0x4a,\n  0x0,\n};\n\ncode BYTE _pbSegUnitHi[]"), std::string::npos) << s;
}

// No pattern entry at all: an empty table without a digit block.
TEST(VfdCusCharacters, AnEmptyTableGetsAPlaceholder) {
    Project p;
    p.char14Table = {};
    // An empty table still needs an array element, so each array gets the placeholder 0xff.
    EXPECT_EQ(cusSection(p, "Character table"),
              "\n//  The following data is for Character table.\n"
              "code BYTE _pbSegUnit[] = {\n   0xff,\n};\n\n"
              "code BYTE _pbSegUnitHi[] = {\n   0xff,\n};\n\n");
    // An empty eight-segment table keeps the blank line after the brace seen in the start-up
    // table, followed by the placeholder.
    p.header.segmentSize = 8;
    p.char8Table = {};
    EXPECT_EQ(cusSection(p, "Character table"),
              "\n//  The following data is for Character table.\n"
              "code BYTE _pbSegUnit[] = {\n\n   0xff,\n};\n");

    // A digit block in records not in use still gives its ten entries.
    p.char8Table[40].setName("SEG_DIGIT_0");
    // The ten block entries make the array non-empty, so no placeholder is printed.
    EXPECT_EQ(cusSection(p, "Character table"),
              "\n//  The following data is for Character table.\n"
              "code BYTE _pbSegUnit[] = {\n\n  0x0,0x0,0x0,0x0,0x0,\n  0x0,0x0,0x0,0x0,0x0,\n};\n");
}

// A segment size that is neither 8 nor 14 leaves the character section empty below its header.
TEST(VfdCusCharacters, OtherSegmentSizesPrintOnlyTheSectionHeader) {
    Project p;
    p.header.segmentSize = 10;
    EXPECT_EQ(cusSection(p, "Character table"),
              "\n//  The following data is for Character table.\n");
}

// ---- key scan --------------------------------------------------------------------------

TEST(VfdCusKeyScan, KeyNamesEightPerLine) {
    Project p;
    p.header.keyScanSize = 10;
    p.vfdKeyTable[0] = 0x12;  // IR_PLAY
    p.vfdKeyTable[2] = 0x7B;  // no key carries it
    p.vfdKeyTable[9] = 0x00;  // IR_NUM0
    // The section name keeps its trailing blank, and the section closes the header with its two
    // #endif lines.
    EXPECT_EQ(cusSection(p, "Vfd Key "),
              "\n//  The following data is for Vfd Key .\n"
              "code BYTE _pbVfdKeyScan[] = {\n"
              "   IR_PLAY, IR_NONE, 0x7B, IR_NONE, IR_NONE, IR_NONE, IR_NONE, IR_NONE,\n"
              "   IR_NONE, IR_NUM0,\n"
              "};\n\n#endif\n#endif");
}

// A scan size of zero would give an empty array, so the placeholder 0xff stands in.
TEST(VfdCusKeyScan, NoScannedKeyGivesAPlaceholder) {
    Project p;
    p.header.keyScanSize = 0;
    EXPECT_EQ(cusSection(p, "Vfd Key "),
              "\n//  The following data is for Vfd Key .\n"
              "code BYTE _pbVfdKeyScan[] = {\n   0xff,\n};\n\n#endif\n#endif");
}

TEST(VfdCusKeyScan, ScanSizePastTheKeyTableReadsUnassignedKeys) {
    Project p;
    p.vfdKeyTable.fill(0x00);  // IR_NUM0 everywhere
    p.header.keyScanSize = 50;
    const std::string s = cusSection(p, "Vfd Key ");
    // Only the first 48 scan entries come from the table filled with IR_NUM0. Entries 48 and 49
    // lie past it and print IR_NONE.
    EXPECT_EQ(count(s, " IR_NUM0,"), 48u);
    EXPECT_NE(s.find("\n   IR_NONE, IR_NONE,\n};\n"), std::string::npos) << s;
}

// ---- the largest design and settings past every table -----------------------------------

// Every table is full and the tables lie side by side in the project, so a
// read past the end of one would meet the data of the next: what lies past a
// table must come out as zero bytes (unassigned bits) or unassigned keys.
TEST(VfdCusLimits, FullTablesAndOutOfRangeSettingsStayInsideTheTables) {
    // Each count is raised to 255, the largest value its byte holds.
    Project p = test::fullProject();
    p.header.digitCount = 255;
    p.header.keyScanSize = 255;
    p.header.fontCount = 255;
    // Size 255 is neither 8 nor 14, yet the segment table still gets rows of 2 × 255 bytes.
    for (const unsigned size : {14u, 8u, 255u}) {
        p.header.segmentSize = static_cast<std::uint8_t>(size);
        // The whole header is generated once per size, and each section below is cut from it.
        const std::string text = cusText(p);

        const std::string segments = section(text, "Font Segment table");
        // There is one row per position: 255 rows, although the table has only 20 records.
        EXPECT_EQ(count(segments, "},\n"), 255u) << size;
        EXPECT_EQ(count(segments, "0x"), 255u * 2u * size) << size;
        // 20 records with 14 real slots each; rows past the records unassigned.
        EXPECT_EQ(count(segments, "0xff,0xff,"), 20u * (size - std::min(size, 14u)) + 235u * size)
            << size;
        // Positions past the 20 records have no constant: their row numbers.
        EXPECT_EQ(count(section(text, "Font Sequence"), "VFD_SEG_DIGIT_POS"), 20u);
        // The 20 records give constants; from position 20 the row numbers follow, up to 254 at the
        // end.
        EXPECT_NE(section(text, "Font Sequence").find("VFD_SEG_DIGIT_POS19,\n  20,21,"),
                  std::string::npos);
        EXPECT_NE(section(text, "Font Sequence").find(",254,\n};\n"), std::string::npos);

        // Each message fills its 20 cells: head byte and 20 codes, nothing past them.
        EXPECT_NE(section(text, "Text start address table")
                      .find("{\n  0, 21, 42, 63, 84, 105, 126, 147, \n"),
                  std::string::npos);
        // Each of the 100 start addresses is followed by a comma and a blank. Each address is 21
        // past the one before it.
        EXPECT_EQ(count(section(text, "Text start address table"), ", "), 100u);

        // Past its 48 bytes the key table reads as unassigned: 0xFF, which no key carries.
        EXPECT_EQ(count(section(text, "Vfd Key "), " IR_KEY"), 48u);
        // That leaves 255 − 48 = 207 entries past the table, each printed as 0xFF.
        EXPECT_EQ(count(section(text, "Vfd Key "), " 0xFF,"), 255u - 48u);
        // At two bytes per icon, the 200 bytes are 100 icons.
        EXPECT_EQ(count(section(text, "icon table"), "0x"), 200u);
    }
}

}  // namespace
}  // namespace lumadex
