#include "core/check/design_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/check/reserved_names.h"
#include "support/design_faults.h"

namespace lumadex {
namespace {

std::vector<std::string> lines(const std::vector<Finding>& findings) {
    std::vector<std::string> out;
    for (const Finding& f : findings) out.push_back(findingLine(f));
    return out;
}

std::vector<Finding> errorsOf(const Project& p) {
    std::vector<Finding> errors;
    for (const Finding& f : checkDesign(p))
        if (f.level == FindingLevel::Error) errors.push_back(f);
    return errors;
}

// The start-up design compiles; its digit table holds the same bits for three
// digits, as a placeholder for the user's own.
TEST(DesignCheck, StartUpDesignHasNoErrorAndTheseWarnings) {
    const Project p;
    EXPECT_EQ(lines(checkDesign(p)),
              (std::vector<std::string>{
                  "warning: DigitTable record 2 \"SEG_TITLE_LOW\": Segments A, B, C, D, E, F, G, "
                  "H, J, K, M, N, P and R light RAM bits that digit record 1 \"SEG_TITLE_HIGH\" "
                  "uses too; give each segment its own bit.",
                  "warning: DigitTable record 5 \"SEG_HR\": Segments A, B, C, D, E, F, G, H, J, K, "
                  "M, N, P and R light RAM bits that digit record 1 \"SEG_TITLE_HIGH\" uses too; "
                  "give each segment its own bit."}));
    EXPECT_FALSE(hasErrors(checkDesign(p)));
    EXPECT_TRUE(hasErrors(checkDesign(p), true));
}

// Every kind of error, found on its record, and gone after the mend the
// finding suggests.
class DesignCheckError : public ::testing::TestWithParam<test::DesignFault> {};

TEST_P(DesignCheckError, FoundOnItsRecordAndGoneAfterTheMend) {
    const test::DesignFault& c = GetParam();
    Project p;
    c.breakIt(p);
    const std::vector<Finding> errors = errorsOf(p);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(lines(errors));
    EXPECT_EQ(findingPlace(errors[0]), c.place);
    EXPECT_NE(errors[0].text.find(c.says), std::string::npos) << errors[0].text;

    c.mend(p);
    EXPECT_EQ(errorsOf(p), std::vector<Finding>{}) << ::testing::PrintToString(lines(errorsOf(p)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DesignCheckError, ::testing::ValuesIn(test::designFaults()),
                         [](const auto& info) { return std::string(info.param.id); });

struct WarningCase {
    const char* what;
    void (*change)(Project&);
    const char* line;  // the one finding the change adds to the start-up design's
};

void PrintTo(const WarningCase& c, std::ostream* os) {
    *os << c.what;
}

class DesignCheckWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(DesignCheckWarning, OneFindingOnItsRecord) {
    const Project startUp;
    const std::vector<std::string> before = lines(checkDesign(startUp));
    Project p;
    GetParam().change(p);
    std::vector<std::string> added;
    for (const std::string& l : lines(checkDesign(p)))
        if (std::find(before.begin(), before.end(), l) == before.end()) added.push_back(l);
    EXPECT_EQ(added, std::vector<std::string>{GetParam().line});
    EXPECT_FALSE(hasErrors(checkDesign(p)));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DesignCheckWarning,
    ::testing::Values(
        WarningCase{"digit segment on another digit's bit",
                    [](Project& p) { p.digitTable[3].segments[2] = p.digitTable[2].segments[0]; },
                    "warning: DigitTable record 4 \"SEG_CHAP_LOW\": Segment C lights RAM bits "
                    "that digit record 3 \"SEG_CHAP_HIGH\" uses too; give each segment its own "
                    "bit."},
        WarningCase{"8-segment character on a 14-segment panel",
                    [](Project& p) { p.textTable[0].cells[1] = 5; },
                    "warning: TextTable record 1 \"stop\": Cell 1 holds an 8-segment character on "
                    "a 14-segment panel; choose characters of the panel's table."},
        WarningCase{"character past the table",
                    [](Project& p) {
                        p.textTable[1].cells[6] = 170;
                        p.textTable[1].cells[7] = 179;
                    },
                    "warning: TextTable record 2 \"hold\": Cells 6 and 7 name a character past "
                    "the 49 patterns of the table; choose existing characters."},
        WarningCase{"no digit block", [](Project& p) { p.char14Table[35].setName("SEG_NUMBER_0"); },
                    "warning: Char14Table SEG_DIGIT_0: No character is named SEG_DIGIT_0..., so "
                    "the character codes of texts and constants do not match the order of "
                    "_pbSegUnit; name the first of ten digit patterns SEG_DIGIT_0."},
        WarningCase{"icon past the active bytes",
                    [](Project& p) { p.iconTable[2].ramAddress = 0x20; },
                    "warning: IconTable record 3 \"RANDOM\": Its RAM address 0x20 is past the "
                    "active bytes: the display mode drives RAM addresses 0x00 to 0x0D."},
        WarningCase{"mode not in the driver's list", [](Project& p) { p.header.modeSet = 9; },
                    "warning: settings modeSet: The display mode 0x09 is not one of the 16312's "
                    "modes, so MAX_VFD_ADDR is 0; choose a mode in the panel editor."},
        WarningCase{"font count and digit count differ", [](Project& p) { p.header.fontCount = 8; },
                    "warning: settings fontCount: The digit constants are made for 8 digit "
                    "positions but the panel has 9; make the two counts equal."},
        WarningCase{"icon without a bit", [](Project& p) { p.iconTable[1].bitMask = 0; },
                    "warning: IconTable record 2 \"CHAPTER\": The icon has no RAM bit, so the "
                    "firmware cannot light it; bind one on the Icon page."},
        WarningCase{"wheel point without a bit", [](Project& p) { p.wheelTable[4].bitMask = 0; },
                    "warning: WheelTable record 5: The wheel point has no RAM bit, so the "
                    "firmware lights nothing for it; bind one on the Wheel page."},
        WarningCase{"direct-cross entry without its message",
                    [](Project& p) {
                        p.crossDirectTable[0] = {1, 30, 1, {{0x01, 0x01}}};
                    },
                    "warning: CrossDirectTable record 1: The entry belongs to message 30, which "
                    "does not exist, so the firmware never uses it; delete it or add the "
                    "message."}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ReservedNames, ClosedListAndIdentifiers) {
    for (const char* name : {"code", "xdata", "__xdata", "sbit", "at", "int", "while", "BYTE",
                             "WORD", "VFD_SUPPORT", "TEST_VFD", "DIRECT_CROSS_TABLE", "MODESET",
                             "SEG_SIZE", "_pbVfdMode", "_pbIRKeyTbl", "SDCC", "defined"})
        EXPECT_TRUE(isReservedName(name)) << name;
    // The preprocessor's own macros: redefining them draws a warning.
    for (const char* name :
         {"__COUNTER__", "__TIMESTAMP__", "__INCLUDE_LEVEL__", "__BASE_FILE__", "_Pragma"})
        EXPECT_TRUE(isReservedName(name)) << name;
    for (const char* name : {"SEG_DIGIT_0", "IR_PLAY", "Code", "VFD_MODE_code", "SEG_MSG_STOP"})
        EXPECT_FALSE(isReservedName(name)) << name;
    for (const char* name : {"a", "_", "_9", "SEG_CHAR_z", "IR_NUM0"})
        EXPECT_TRUE(isIdentifier(name)) << name;
    for (const char* name : {"", "9A", "A B", "A-B", "\xe9t\xe9", "A$"})
        EXPECT_FALSE(isIdentifier(name)) << name;
}

}  // namespace
}  // namespace lumadex
