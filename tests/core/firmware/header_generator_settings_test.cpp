// vfd_cus.h as a whole and its settings section, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "core/firmware/header_generator.h"
#include "support/header_text.h"
#include "support/vfd_cus_text.h"

namespace lumadex {
namespace {

using test::cusSection;
using test::cusText;
using test::section;
using test::withLf;

// ---- the file as a whole -----------------------------------------------------

TEST(VfdCusFile, SectionsInOrderWithCrLfAndTheClosingEndifsWithoutLineEnd) {
    // A default Project is the start-up design. Each title's header is searched for from one byte
    // past the previous match, so the loop fails if a section is missing or comes before one
    // listed ahead of it.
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
    // The comparison runs on the raw bytes, so the CR LF pairs count. The file ends with the two
    // #endif lines that close the blocks opened at the top of the vfd mode section, and the last
    // one has no line end.
    const std::string ending = "\r\n};\r\n\r\n#endif\r\n#endif";
    // Without this check, a short output would make bytes.size() - ending.size() wrap around
    // before substr is called.
    ASSERT_GE(bytes.size(), ending.size());
    EXPECT_EQ(bytes.substr(bytes.size() - ending.size()), ending);
}

// ---- settings ------------------------------------------------------------------

TEST(VfdCusSettings, StartUpProject) {
    const Project p;
    // The whole section, with LF line ends. The TEST_VFD branches hold fixed values, while the
    // #else branches and the count lines come from the start-up header and tables.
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

// One driver setting, together with the exact text expected in each of the three conditional
// blocks it changes.
struct DriverCase {
    int driverIc;
    int modeSet;
    const char* driverDefine;   // the line between #else and #endif
    const char* testAddresses;  // the two TEST_MAX_VFD_ADDR lines
    const char* maxAddresses;   // the two MAX_VFD_ADDR lines
};

// Lets gtest name a failing case by its driver and mode instead of dumping the structure's bytes.
void PrintTo(const DriverCase& c, std::ostream* os) {
    *os << "driverIc " << c.driverIc << ", modeSet " << c.modeSet;
}

class VfdCusDriver : public ::testing::TestWithParam<DriverCase> {};

TEST_P(VfdCusDriver, DriverDefineAndRamAddressLimits) {
    const DriverCase& c = GetParam();
    Project p;
    p.header.driverIc = static_cast<std::uint8_t>(c.driverIc);
    p.header.modeSet = static_cast<std::uint8_t>(c.modeSet);
    // Each search covers a whole block, from its opening line to the blank line after #endif. A
    // value in the wrong branch or a change in spacing therefore fails the case.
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

// Drivers 0 to 2 take MAX_VFD_ADDR from both driver and mode: 0 with 12 gives 39, 1 with 7 gives
// 22, and 2 with 0 gives 12. The LCD drivers 3 and 4 also change the test limits, and the unknown
// driver 7 prints an empty driver line.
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

TEST(VfdCusSettings, DirectCrossDefineWhenTheTableIsUsedOrFlagged) {
    // Holds the end of the vfd mode section, the define, and the next section's header, so the
    // define must sit exactly between the two sections.
    const std::string closing =
        "#endif\n\n#define DIRECT_CROSS_TABLE\n//  The following data is for icon table.";
    Project p;
    // The search includes the line end and the start of the next comment, so it cannot match the
    // DIRECT_CROSS_TABLE section title or its #ifdef line.
    EXPECT_EQ(cusText(p).find("DIRECT_CROSS_TABLE\n//"), std::string::npos);

    p.header.crossDirectSet = 1;
    EXPECT_NE(cusText(p).find(closing), std::string::npos);

    p.header.crossDirectSet = 2;  // only 1 counts as set
    EXPECT_EQ(cusText(p).find("DIRECT_CROSS_TABLE\n//"), std::string::npos);

    // With crossDirectSet still 2, one record in the cross table is enough to bring the define
    // back.
    p.crossDirectTable[0] = {1, 0, 1, {{0x02, 0x10}}};
    EXPECT_NE(cusText(p).find(closing), std::string::npos);
}

}  // namespace
}  // namespace lumadex
