// vfd_func.h: the index constants of texts, icons, characters and digit
// positions, and the upper-casing of the text names they are made with.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/firmware/firmware_constants.h"
#include "core/firmware/header_generator.h"
#include "support/full_project.h"
#include "support/header_text.h"

namespace lumadex {
namespace {

using test::section;
using test::withLf;

// Generates vfd_func.h, turns its line ends into \n with withLf and cuts out the section with the
// given title, so the expected strings below can be written with \n only.
std::string funcSection(const Project& p, std::string_view title) {
    return section(withLf(HeaderGenerator::vfdFunc(p)), title);
}

// Gives the record at position i a nonzero number, i + 101, and a name; the constant the generator
// writes for it depends on where the record lies relative to the digit block, not on this number.
void setChar(CharTable& t, int i, const std::string& name) {
    auto& r = t[static_cast<std::size_t>(i)];
    r.number = static_cast<std::uint8_t>(i + 101);
    r.setName(name);
}

// The ten SEG_DIGIT_d constants with the value d: a digit block found in a character table is
// written first, ahead of every other character.
std::string digitDefines() {
    std::string s;
    for (int d = 0; d < 10; ++d)
        s += "#define SEG_DIGIT_" + std::to_string(d) + "    " + std::to_string(d) + "\n";
    return s;
}

// The file must open with the Text index section, hold the four sections in this order and end
// with the VFD_SEG_MAX line in CRLF form.
TEST(VfdFuncFile, SectionsInOrderWithCrLf) {
    Project p;
    const std::string bytes = HeaderGenerator::vfdFunc(p);
    const std::string text = withLf(bytes);
    // rfind at position 0 is a starts-with test: it can only match at the very beginning.
    EXPECT_EQ(text.rfind(test::sectionHeader("Text index "), 0), 0u);
    std::size_t at = 0;
    for (const char* title :
         {"Text index ", "Icon index table", "Character index table", "Font index table"}) {
        const auto next = text.find(test::sectionHeader(title), at);
        ASSERT_NE(next, std::string::npos) << title;
        // The next search starts one past this header, so a title that appears only before the
        // previous one is not found and the order check fails.
        at = next + 1;
    }
    const std::string ending = "#define VFD_SEG_MAX  9\r\n";
    // This check uses the raw bytes, not the withLf text, so it shows that the generator itself
    // writes CRLF.
    EXPECT_EQ(bytes.substr(bytes.size() - ending.size()), ending);
}

// The start-up names are lower case ("stop"), yet the defines are upper case, and a constant's
// value is the record's position: textTable[22] gives 22.
TEST(VfdFuncTexts, StartUpNamesAreUpperCasedAsTheProjectWouldBe) {
    Project p;
    const std::string s = funcSection(p, "Text index ");
    EXPECT_EQ(
        s.rfind("\n//  The following data is for Text index .\n#define SEG_MSG_STOP    0\n", 0),
        0u);
    EXPECT_NE(s.find("\n#define SEG_MSG_PBC_PLAY    22\n#define SEG_MSG_CLEAN    23\n"),
              std::string::npos);
    // The generator only reads; the upper-casing is an edit of its own, and
    // gives the names the header defines.
    EXPECT_EQ(p.textTable[0].nameText(), "stop");
    upperCaseTextNames(p);
    EXPECT_EQ(p.textTable[22].nameText(), "PBC_PLAY");
    EXPECT_EQ(p.textTable[0].nameText(), "STOP");
    // The output is the same before and after the edit, so the generator does its own upper-casing
    // on output and never needs the edited names.
    EXPECT_EQ(funcSection(p, "Text index "), s);
}

TEST(VfdFuncTexts, UpperCasingTouchesLettersOnlyUpToTheNameEnd) {
    Project p;
    p.textTable = {};
    p.textTable[0].number = 1;
    // Only ASCII letters change: the underscore, the 9 and the byte 0xE9 come out as they went in.
    p.textTable[0].setName("mixed_Case9\xE9");
    // A damaged record whose number is not its position; bytes after the NUL.
    p.textTable[1].number = 7;
    // The value comes from the record's number minus one, not from its position (number 7 gives
    // 6), and the name ends at the first NUL, so only "ab" is used.
    std::memcpy(p.textTable[1].name, "ab\0cd", 5);
    EXPECT_EQ(funcSection(p, "Text index "),
              "\n//  The following data is for Text index .\n"
              "#define SEG_MSG_MIXED_CASE9\xE9    0\n"
              "#define SEG_MSG_AB    6\n");
    // Up to the first record with number 0, whatever the numbers say.
    p.textTable[2] = p.textTable[0];
    // A record with number 0 ends the walk of upperCaseTextNames, so record 2 keeps its mixed case
    // even though it holds a copy of a valid name.
    p.textTable[2].number = 0;
    upperCaseTextNames(p);
    // Only the bytes up to the NUL are upper-cased; "cd" after it stays as it was.
    EXPECT_EQ(std::string(p.textTable[1].name, 5), std::string("AB\0cd", 5));
    EXPECT_EQ(p.textTable[0].nameText(), "MIXED_CASE9\xE9");
    EXPECT_EQ(p.textTable[2].nameText(), "mixed_Case9\xE9");
}

// Upper-casing the text names must not change either generated file.
TEST(VfdFuncTexts, VfdCusIsTheSameBeforeAndAfterTheUpperCasing) {
    const Project p;
    Project upper = p;
    upperCaseTextNames(upper);
    EXPECT_EQ(HeaderGenerator::vfdCus(p), HeaderGenerator::generate(upper).vfdCus);
    EXPECT_EQ(HeaderGenerator::generate(p).vfdFunc, HeaderGenerator::generate(upper).vfdFunc);
}

// Icon names keep their case. Each icon's value is twice its position (position 1 gives 2, and
// ICON99 in the full project gives 198), and record 3, past the empty record 2, gets no constant.
TEST(VfdFuncIcons, NamesKeepTheirCaseAndValuesCountBytes) {
    Project p;
    p.iconTable = {};
    p.iconTable[0].number = 1;
    p.iconTable[0].setName("stop");
    p.iconTable[1].number = 2;
    p.iconTable[1].setName("Mp3");
    p.iconTable[3].number = 4;  // past the first empty record
    p.iconTable[3].setName("GONE");
    EXPECT_EQ(funcSection(p, "Icon index table"),
              "\n//  The following data is for Icon index table.\n"
              "#define VFD_MODE_stop    0\n"
              "#define VFD_MODE_Mp3    2\n");
}

// In the start-up 14-segment table the characters before the digit block count up from 10, and
// those after it keep their position. The 35 names before SEG_DIGIT_All take 10 to 44, and
// SEG_DIGIT_All at position 45 gets 45.
TEST(VfdFuncCharacters, StartUpFourteenSegmentCodes) {
    Project p;
    std::string expected =
        "\n//  The following data is for Character index table.\n" + digitDefines();
    int code = 10;
    for (const char* name :
         {"SEG_CHAR_",  "SEG_CHAR_A", "SEG_CHAR_B", "SEG_CHAR_b", "SEG_CHAR_C", "SEG_CHAR_c",
          "SEG_CHAR_D", "SEG_CHAR_d", "SEG_CHAR_E", "SEG_CHAR_F", "SEG_CHAR_G", "SEG_CHAR_g",
          "SEG_CHAR_H", "SEG_CHAR_I", "SEG_CHAR_J", "SEG_CHAR_K", "SEG_CHAR_L", "SEG_CHAR_M",
          "SEG_CHAR_N", "SEG_CHAR_n", "SEG_CHAR_O", "SEG_CHAR_P", "SEG_CHAR_Q", "SEG_CHAR_q",
          "SEG_CHAR_R", "SEG_CHAR_S", "SEG_CHAR_T", "SEG_CHAR_t", "SEG_CHAR_U", "SEG_CHAR_V",
          "SEG_CHAR_W", "SEG_CHAR_X", "SEG_CHAR_Y", "SEG_CHAR_y", "SEG_CHAR_z", "SEG_DIGIT_All",
          "SEG_CHAR__", "SEG_CLEAN",  "SEG_SPACE"})
        expected += std::string("#define ") + name + "    " + std::to_string(code++) + "\n";
    EXPECT_EQ(code, 49);  // SEG_SPACE is 48
    EXPECT_EQ(funcSection(p, "Character index table"), expected);
}

// With segmentSize 8 the constants come from Char8Table, so the same names get other values:
// SEG_CHAR_V is 35 and SEG_SPACE is 37.
TEST(VfdFuncCharacters, EightSegmentPanelUsesChar8Table) {
    Project p;
    p.header.segmentSize = 8;
    const std::string s = funcSection(p, "Character index table");
    EXPECT_NE(s.find(digitDefines() + "#define SEG_CHAR_    10\n#define SEG_CHAR_A    11\n"),
              std::string::npos);
    EXPECT_NE(
        s.find("#define SEG_CHAR_V    35\n#define SEG_CLEAN    36\n#define SEG_SPACE    37\n"),
        std::string::npos)
        << s;
}

// The ten SEG_DIGIT_ records at positions 2 to 11 form the block. SEG_CHAR_ and SEG_CHAR_A before
// it get 10 and 11, and SEG_CHAR_B at position 12 keeps 12.
TEST(VfdFuncCharacters, DigitBlockPlacesAndNone) {
    Project p;
    p.char14Table = {};
    setChar(p.char14Table, 0, "SEG_CHAR_");
    setChar(p.char14Table, 1, "SEG_CHAR_A");
    for (int d = 0; d < 10; ++d) setChar(p.char14Table, 2 + d, "SEG_DIGIT_" + std::to_string(d));
    setChar(p.char14Table, 12, "SEG_CHAR_B");
    const std::string header = "\n//  The following data is for Character index table.\n";
    // In the middle: the records after the block keep their position.
    EXPECT_EQ(funcSection(p, "Character index table"),
              header + digitDefines() +
                  "#define SEG_CHAR_    10\n#define SEG_CHAR_A    11\n#define SEG_CHAR_B    12\n");

    // Last: the walk reaches the empty record after the block, which has no
    // name and so no constant.
    p.char14Table[12] = {};
    // With record 12 emptied, the block is the last used part of the table.
    EXPECT_EQ(funcSection(p, "Character index table"),
              header + digitDefines() + "#define SEG_CHAR_    10\n#define SEG_CHAR_A    11\n");

    // None: every record is its position + 10.
    p.char14Table[2].setName("SEG_NUMBER_0");
    std::string expected = header + "#define SEG_CHAR_    10\n#define SEG_CHAR_A    11\n" +
                           "#define SEG_NUMBER_0    12\n";
    for (int d = 1; d < 10; ++d)
        expected +=
            "#define SEG_DIGIT_" + std::to_string(d) + "    " + std::to_string(12 + d) + "\n";
    EXPECT_EQ(funcSection(p, "Character index table"), expected);

    // Any segment size other than 8 or 14 has no character table, and the section is left with
    // only its header.
    p.header.segmentSize = 10;
    EXPECT_EQ(funcSection(p, "Character index table"), header);
}

// Every one of the 80 records is used, and the digit block starts at 75, so only five of its ten
// places lie inside the table.
TEST(VfdFuncCharacters, DigitBlockAtTheEndOfAFullTableNamesNothingPastIt) {
    Project p;
    for (int i = 0; i < 80; ++i) setChar(p.char14Table, i, "SEG_CHAR_C" + std::to_string(i));
    for (int d = 0; d < 5; ++d) setChar(p.char14Table, 75 + d, "SEG_DIGIT_" + std::to_string(d));
    const std::string s = funcSection(p, "Character index table");
    // The block's last five places lie past the table, and the walk's record
    // after the block too: no constant for them.
    EXPECT_NE(s.find("#define SEG_DIGIT_4    4\n#define SEG_CHAR_C0    10\n"), std::string::npos)
        << s;
    // The last constant is SEG_CHAR_C74, 74 + 10 = 84; nothing is written for the block's missing
    // places.
    EXPECT_TRUE(s.ends_with("#define SEG_CHAR_C74    84\n")) << s;
    // Two spaces after #define would mean a constant without a name.
    EXPECT_EQ(s.find("#define  "), std::string::npos) << s;
}

// A nameless record is skipped but keeps its slot. SEG_CHAR_B's 12 is gone, while SEG_CHAR_b still
// gets 13, and the nameless digit 1 leaves a gap between 0 and 2.
TEST(VfdFuncCharacters, ARecordWithoutANameGetsNoConstant) {
    Project p;
    p.char14Table[2].name[0] = '\0';   // SEG_CHAR_B, before the digit block
    p.char14Table[36].name[0] = '\0';  // SEG_DIGIT_1, inside it
    const std::string s = funcSection(p, "Character index table");
    EXPECT_NE(s.find("#define SEG_DIGIT_0    0\n#define SEG_DIGIT_2    2\n"), std::string::npos)
        << s;
    EXPECT_NE(s.find("#define SEG_CHAR_A    11\n#define SEG_CHAR_b    13\n"), std::string::npos)
        << s;
    EXPECT_EQ(s.find("#define  "), std::string::npos) << s;
}

// Some HIGH names also get a shorter constant (VFD_SEG_TITLE, VFD_SEG_CHAP), CHAP also gets
// VFD_SEG_TRACK, and VFD_SEG_MAX is the digit count, 9.
TEST(VfdFuncDigits, StartUpProject) {
    Project p;
    EXPECT_EQ(
        funcSection(p, "Font index table"),
        "\n//  The following data is for Font index table.\n"
        "#define VFD_SEG_TITLE  0\n#define VFD_SEG_TITLE_HIGH    0\n\n"
        "#define VFD_SEG_TITLE_LOW    1\n\n"
        "#define VFD_SEG_CHAP  2\n#define VFD_SEG_TRACK  2\n#define VFD_SEG_CHAP_HIGH    2\n\n"
        "#define VFD_SEG_CHAP_LOW    3\n\n"
        "#define VFD_SEG_HR    4\n\n"
        "#define VFD_SEG_MIN  5\n#define VFD_SEG_MIN_HIGH    5\n\n"
        "#define VFD_SEG_MIN_LOW    6\n\n"
        "#define VFD_SEG_SEC  7\n#define VFD_SEG_SEC_HIGH    7\n\n"
        "#define VFD_SEG_SEC_LOW    8\n\n"
        "#define VFD_SEG_MAX  9\n");
}

TEST(VfdFuncDigits, FontCountLimitsTheRecordsAndEmptyOnesAreSkipped) {
    Project p;
    p.digitTable = {};
    auto setDigit = [&p](int i, const char* name) {
        p.digitTable[static_cast<std::size_t>(i)].number = static_cast<std::uint8_t>(i + 1);
        p.digitTable[static_cast<std::size_t>(i)].setName(name);
    };
    // The lower-case name and SEG_CHAP_HIGH2 do not match any special name exactly, so each gets
    // only its own constant.
    setDigit(0, "seg_title_high");  // the special names compare exactly
    setDigit(1, "SEG_CHAP_HIGH2");
    setDigit(3, "SEG_SEC_HIGH");  // after an empty record, still inside fontCount
    setDigit(4, "SEG_MIN_HIGH");  // outside fontCount
    p.header.fontCount = 4;
    p.header.digitCount = 7;
    // Record 2 is empty but does not end the walk, unlike the other tables. Only records 0 to 3
    // are read for fontCount 4, and VFD_SEG_MAX takes digitCount, 7.
    const std::string expected =
        "\n//  The following data is for Font index table.\n"
        "#define VFD_seg_title_high    0\n\n"
        "#define VFD_SEG_CHAP_HIGH2    1\n\n"
        "#define VFD_SEG_SEC  3\n#define VFD_SEG_SEC_HIGH    3\n\n"
        "#define VFD_SEG_MAX  7\n";
    EXPECT_EQ(funcSection(p, "Font index table"), expected);

    // A fontCount past the table reads all 20 records, so record 4 now appears, with the value 4.
    p.header.fontCount = 255;  // past the 20 records
    EXPECT_NE(funcSection(p, "Font index table")
                  .find("#define VFD_SEG_MIN_HIGH    4\n\n#define VFD_SEG_MAX  7\n"),
              std::string::npos);
}

// With both counts at 255 the constants stop at the tables' last records (DIGIT_POS19 is 19),
// while VFD_SEG_MAX still prints the digit count unchanged as 255.
TEST(VfdFuncLimits, FullTablesWithOutOfRangeCounts) {
    Project p = test::fullProject();
    p.header.fontCount = 255;
    p.header.digitCount = 255;
    const std::string text = withLf(HeaderGenerator::vfdFunc(p));
    EXPECT_NE(text.find("#define SEG_MSG_TEXT99    99\n"), std::string::npos);
    EXPECT_NE(text.find("#define VFD_MODE_ICON99    198\n"), std::string::npos);
    EXPECT_NE(text.find("#define SEG_CHAR_C79    79\n"), std::string::npos);
    EXPECT_NE(text.find("#define VFD_SEG_DIGIT_POS19    19\n\n#define VFD_SEG_MAX  255\n"),
              std::string::npos);
}

}  // namespace
}  // namespace lumadex
