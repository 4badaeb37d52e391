#include "core/check/design_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/check/reserved_names.h"
#include "support/design_faults.h"
#include "support/design_warnings.h"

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

// The start-up design compiles; it is a template whose digit table holds the
// same bits for three digits and whose icons share bits with each other and
// with digit segments, as placeholders for the user's own.
TEST(DesignCheck, StartUpDesignHasNoErrorAndTheseWarnings) {
    const Project p;
    const std::vector<Finding> findings = checkDesign(p);
    EXPECT_FALSE(hasErrors(findings));
    EXPECT_TRUE(hasErrors(findings, true));

    std::vector<int> iconsSharing;
    std::vector<std::string> others;
    for (const Finding& f : findings) {
        if (f.place == DesignPlace::IconTable && f.text.find(" is also ") != std::string::npos)
            iconsSharing.push_back(f.position + 1);
        else
            others.push_back(findingLine(f));
    }
    EXPECT_EQ(iconsSharing,
              (std::vector<int>{4,  5,  6,  8,  9,  12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23,
                                24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
    EXPECT_EQ(others,
              (std::vector<std::string>{
                  "warning: DigitTable record 2 \"SEG_TITLE_LOW\": Segments A, B, C, D, E, F, G, "
                  "H, J, K, M, N, P and R light RAM bits that digit record 1 \"SEG_TITLE_HIGH\" "
                  "uses too; give each segment its own bit.",
                  "warning: DigitTable record 5 \"SEG_HR\": Segments A, B, C, D, E, F, G, H, J, K, "
                  "M, N, P and R light RAM bits that digit record 1 \"SEG_TITLE_HIGH\" uses too; "
                  "give each segment its own bit."}));
    // An icon names what it shares its bit with: a digit segment, an earlier
    // icon, or both.
    const auto line = [&](int icon) {
        for (const Finding& f : findings)
            if (f.place == DesignPlace::IconTable && f.position == icon - 1) return findingLine(f);
        return std::string();
    };
    EXPECT_EQ(line(4),
              "warning: IconTable record 4 \"PROGRAM\": Its RAM bit 0x05,0x02 is also segment E "
              "of digit record 7 \"SEG_MIN_LOW\", so each lights with the other; give the icon a "
              "bit of its own on the Icon page.");
    EXPECT_EQ(line(19),
              "warning: IconTable record 19 \"S3\": Its RAM bit 0x05,0x40 is also icon record 10 "
              "\"ONE\", so each lights with the other; give the icon a bit of its own on the "
              "Icon page.");
    EXPECT_EQ(line(6),
              "warning: IconTable record 6 \"ANGLE\": Its RAM bit 0x05,0x01 is also segment C of "
              "digit record 7 \"SEG_MIN_LOW\" and icon record 5 \"PBC\", so each lights with the "
              "other; give the icon a bit of its own on the Icon page.");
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

class DesignCheckWarning : public ::testing::TestWithParam<test::DesignWarning> {};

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

INSTANTIATE_TEST_SUITE_P(Kinds, DesignCheckWarning, ::testing::ValuesIn(test::designWarnings()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The example of a panel with 6 positions: "NO DISC" loses its last
// letter, "STOP" (cells 2 to 5) keeps all of its letters.
TEST(DesignCheck, TextsPastTheDigitPositionsOfASmallerPanel) {
    Project p;
    p.header.digitCount = 6;
    p.header.fontCount = 6;
    std::vector<std::string> texts;
    for (const Finding& f : checkDesign(p))
        if (f.place == DesignPlace::TextTable) texts.push_back(findingLine(f));
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "warning: TextTable record 9 \"nodisc\": Cell 6 lies past the 6 digit "
                        "positions of the panel, so the firmware never shows its character; "
                        "shorten the message or add digit positions on the Font page."),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "warning: TextTable record 24 \"clean\": Cells 6, 7 and 8 lie past the 6 "
                        "digit positions of the panel, so the firmware never shows their "
                        "characters; shorten the message or add digit positions on the Font page."),
              texts.end());
    for (const std::string& line : texts) EXPECT_EQ(line.find("\"stop\""), std::string::npos);
}

// After a switch to an LCD driver only the low four bits of each byte are
// driven: each digit is told which of its segments went dead, by slot, and
// so is every icon and wheel point on a high bit.
TEST(DesignCheck, BitsAnLcdDriverDoesNotDrive) {
    Project p;
    p.header.driverIc = 3;  // HT1621, addresses 0x00 to 0x1F
    p.header.modeSet = 0;
    const std::vector<Finding> findings = checkDesign(p);
    const std::string drives =
        ": the HT1621 drives bits 0x08 to 0x01 of RAM addresses 0x00 to 0x1F; ";
    std::vector<int> deadDigits;
    for (const Finding& f : findings) {
        if (f.place != DesignPlace::DigitTable ||
            f.text.find("does not drive") == std::string::npos)
            continue;
        deadDigits.push_back(f.position);
        // Every start-up digit has the same layout: B, D, F, G and M on the high bits.
        EXPECT_EQ(f.segmentSlots, (std::vector<int>{1, 3, 5, 6, 10}));
        EXPECT_EQ(f.text,
                  "Segments B, D, F, G and M lie on RAM bits the display does not drive, "
                  "so they never light" +
                      drives + "bind driven bits on the Font page.");
    }
    EXPECT_EQ(deadDigits, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    auto has = [&](const std::string& line) {
        return std::any_of(findings.begin(), findings.end(),
                           [&](const Finding& f) { return findingLine(f) == line; });
    };
    EXPECT_TRUE(
        has("warning: IconTable record 1 \"TITLE\": Its RAM bit 0x0B,0x80 is not driven "
            "by the display, so the icon never lights" +
            drives + "bind a driven bit on the Icon page."));
    EXPECT_TRUE(
        has("warning: WheelTable record 1: Its RAM bit 0x07,0x40 is not driven by the "
            "display, so the wheel point never lights" +
            drives + "bind a driven bit on the Wheel page."));
    // A bit of the low four is driven.
    EXPECT_FALSE(
        has("warning: IconTable record 4 \"PROGRAM\": Its RAM bit 0x05,0x02 is not "
            "driven by the display, so the icon never lights" +
            drives + "bind a driven bit on the Icon page."));
}

// Findings about digit segments carry the slots they are about, so a view of
// the panel can mark those segments.
TEST(DesignCheck, SegmentFindingsCarryTheirSlots) {
    Project p;
    p.digitTable[3].segments[2] = p.digitTable[2].segments[0];   // C on A of the digit before
    p.digitTable[3].segments[11] = p.digitTable[2].segments[1];  // N on B
    std::vector<std::vector<int>> slotsOfTheDigit;
    for (const Finding& f : checkDesign(p)) {
        if (f.place == DesignPlace::DigitTable && f.position == 3) {
            slotsOfTheDigit.push_back(f.segmentSlots);
        } else if (f.place != DesignPlace::DigitTable) {
            EXPECT_TRUE(f.segmentSlots.empty()) << findingLine(f);
        }
    }
    EXPECT_EQ(slotsOfTheDigit, (std::vector<std::vector<int>>{{2, 11}}));
}

// The parts a table of findings shows in its columns, and the line they
// make together.
TEST(DesignCheck, FindingsSplitIntoLevelTableRecordAndText) {
    struct Case {
        Finding finding;
        const char* record;
        const char* line;
    };
    const Case cases[] = {
        {{FindingLevel::Error, DesignPlace::TextTable, 2, "STOP", "Rename it."},
         "3 \"STOP\"",
         "error: TextTable record 3 \"STOP\": Rename it."},
        {{FindingLevel::Warning, DesignPlace::IrKeyNameTable, 5, "9LIVES", "Rename it."},
         "6 \"9LIVES\"",
         "warning: IrKeyNameTable entry 6 \"9LIVES\": Rename it."},
        {{FindingLevel::Warning, DesignPlace::WheelTable, 0, "", "Give it a bit."},
         "1",
         "warning: WheelTable record 1: Give it a bit."},
        {{FindingLevel::Error, DesignPlace::Settings, -1, "keyScanSize", "Too large."},
         "keyScanSize",
         "error: settings keyScanSize: Too large."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findingRecord(c.finding), c.record);
        EXPECT_EQ(findingLine(c.finding), c.line);
    }
    EXPECT_EQ(findingLevelName(FindingLevel::Error), "error");
    EXPECT_EQ(findingLevelName(FindingLevel::Warning), "warning");
}

TEST(DesignCheck, ErrorsAreListedBeforeWarnings) {
    Project p;
    p.textTable[2].setName("STOP");  // an error on a table after those with warnings
    const std::vector<Finding> findings = checkDesign(p);
    ASSERT_TRUE(hasErrors(findings));
    EXPECT_EQ(findingPlace(findings.front()), "TextTable record 3 \"STOP\"");
    const auto firstWarning = std::find_if(findings.begin(), findings.end(), [](const Finding& f) {
        return f.level == FindingLevel::Warning;
    });
    EXPECT_TRUE(std::all_of(firstWarning, findings.end(),
                            [](const Finding& f) { return f.level == FindingLevel::Warning; }));
    // Each level keeps table order.
    EXPECT_TRUE(
        std::is_sorted(firstWarning, findings.end(), [](const Finding& a, const Finding& b) {
            return a.place < b.place || (a.place == b.place && a.position < b.position);
        }));
}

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
