// The real consumer of the generated files: the 8051 firmware, built with
// SDCC. Each project's headers and key table files are compiled for the
// MCS-51 the way the firmware includes them: "vfd_func.h" first, the key
// names (defined elsewhere in the firmware) from the project's own key name
// table, then "vfd_cus.h" and the key tables. SDCC takes the Keil-style
// memory keywords through -Dcode=__code -Dxdata=__xdata.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "core/firmware/header_files.h"
#include "core/firmware/key_file.h"
#include "support/full_project.h"
#include "support/sdcc.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

// The firmware side: types, the key names, and a function that uses every
// table, so a table of a wrong type or size fails to compile.
std::string firmwareSource(const Project& p) {
    std::string c =
        "typedef unsigned char BYTE;\n"
        "typedef unsigned short WORD;\n"
        "#define VFD_SUPPORT\n"
        "#include \"vfd_func.h\"\n";
    for (const auto& entry : p.irKeyNameTable) {
        if (entry.keyType == 0) break;
        c += "#define " + entry.nameText() + " " + std::to_string(entry.keyCode) + "\n";
    }
    c += "#include \"vfd_cus.h\"\n"
         "#include \"vfd_key.h\"\n"
         "#include \"ir_key.h\"\n"
         "BYTE useTables(BYTE i) {\n"
         "    BYTE sum = _pbVfdMode[i] + _pbVfdDisc[i] + _pbVfdSeg[i][i] + _pbSegSequence[i];\n"
         "    sum += _pbVfdMsg[_pwMsgTable[i]] + _pbVfdKeyScan[i];\n"
         "    sum += _pbVFDKeyTbl[i] + _pbIRKeyTbl[i] + IR_CUSTOM_CODE + IR_CUSTOM_SUB_CODE;\n"
         "    sum += MAX_SEG_SEQ_NUM + MAX_DISC_NUM + MAX_WHEEL_NUM + SEG_SIZE + VFD_SEG_MAX;\n"
         "    sum += MAX_VFD_ADDR + TEST_MAX_VFD_ADDR + MODESET + VFD_CONTROL;\n"
         "#if SEG_SIZE == 8 || SEG_SIZE == 14\n"
         "    sum += _pbSegUnit[i];\n"
         "#endif\n"
         "#if SEG_SIZE == 14\n"
         "    sum += _pbSegUnitHi[i];\n"
         "#endif\n"
         "#ifdef DIRECT_CROSS_TABLE\n"
         "    sum += _pbMsgDirectTable[i] + _pbVfdDirectMsg[i];\n"
         "#endif\n"
         "    return sum;\n"
         "}\n";
    return c;
}

struct FirmwareCase {
    const char* name;
    Project (*make)();
    // The one warning a design may give when the 8051 tables cannot hold it
    // whole; empty when the compiler must say nothing at all.
    const char* allowedWarning;
};

void PrintTo(const FirmwareCase& c, std::ostream* os) {
    *os << c.name;
}

Project startUp() {
    return Project();
}

// A 16311 panel with 8-segment digits, texts on Char8Table, direct-cross
// entries and assigned keys.
Project eightSegmentPanel() {
    Project p;
    p.header.driverIc = 0;
    p.header.modeSet = 10;
    p.header.segmentSize = 8;
    p.header.digitCount = 6;
    p.header.fontCount = 6;
    p.textTable[0].cells[0] = 18;  // SEG_CHAR_S
    p.textTable[0].cells[1] = 26;  // SEG_DIGIT_0
    p.crossDirectTable[0] = {1, 0, 2, {{0x01, 0x80}, {0x02, 0x41}}};
    p.crossDirectTable[1] = {2, 3, 1, {{0x03, 0x01}}};
    p.header.crossDirectSet = 1;
    p.vfdKeyTable[0] = 0x12;
    p.vfdKeyTable[7] = 0x64;
    p.irKeyTable[5] = 0x14;
    p.header.irSysCode1 = 0x00;
    p.header.irSysCode2 = 0xFF;
    return p;
}

// An LCD panel with no wheel, no digit block, an icon without a bit, key codes
// that no name carries and a key scan size past the key table.
Project lcdPanel() {
    Project p;
    p.header.driverIc = 4;
    p.header.modeSet = 0;
    p.wheelTable = {};
    p.char14Table[35].setName("SEG_NUMBER_0");
    p.iconTable[0].bitMask = 0;
    p.vfdKeyTable[1] = 0x7B;
    p.irKeyTable[2] = 0xC8;
    p.header.keyScanSize = 50;
    return p;
}

// A 16315 panel with all 20 digit positions and a message starting past
// cell 15, whose head byte keeps only four bits of it.
Project twentyPositions() {
    Project p;
    p.header.driverIc = 2;
    p.header.modeSet = 5;
    for (std::size_t i = 9; i < 20; ++i) {
        p.digitTable[i] = p.digitTable[0];
        p.digitTable[i].number = static_cast<std::uint8_t>(i + 1);
        p.digitTable[i].setName("SEG_EXTRA_" + std::to_string(i));
    }
    p.header.digitCount = 20;
    p.header.fontCount = 20;
    p.textTable[1].cells[17] = 125;
    p.textTable[1].cells[19] = 100;
    return p;
}

Project fullCapacity() {
    return test::fullProject();
}

// Designs a user reaches in the windows whose headers once failed to compile:
// each shows one mend of the generator.

// Empty arrays: no icon, no message, no scanned key, no matched direct-cross
// entry while the direct-cross table is switched on.
Project noIconsMessagesOrKeys() {
    Project p;
    p.iconTable = {};
    p.textTable = {};
    p.header.keyScanSize = 0;
    p.header.crossDirectSet = 1;
    return p;
}

// Empty arrays: character tables without any pattern, on both panel kinds.
Project noPatterns14() {
    Project p;
    p.char14Table = {};
    return p;
}
Project noPatterns8() {
    Project p = noPatterns14();
    p.header.segmentSize = 8;
    p.char8Table = {};
    return p;
}

// No digit position: the segment table gets one unassigned row.
Project noDigitPosition() {
    Project p;
    p.header.digitCount = 0;
    return p;
}

// Nameless defines: the digit block is the last thing in the character table,
// and a digit record has lost its name.
Project digitBlockLast() {
    Project p;
    for (std::size_t i = 45; i < p.char14Table.size(); ++i) p.char14Table[i] = {};
    p.char14Table[37].name[0] = '\0';
    return p;
}

// Undefined digit constants: positions past fontCount and past the records.
Project digitsWithoutConstants() {
    Project p;
    p.header.fontCount = 5;
    p.header.digitCount = 12;
    return p;
}

// Everything at once: the emptiest design the windows allow.
Project emptyDesign() {
    Project p;
    p.iconTable = {};
    p.wheelTable = {};
    p.digitTable = {};
    p.char14Table = {};
    p.textTable = {};
    p.header.digitCount = 0;
    p.header.fontCount = 0;
    p.header.keyScanSize = 0;
    p.header.crossDirectSet = 1;
    return p;
}

class FirmwareBuild : public ::testing::TestWithParam<FirmwareCase> {};

TEST_P(FirmwareBuild, GeneratedFilesCompileForThe8051WithAndWithoutTestVfd) {
    if (!test::sdccAvailable())
        GTEST_SKIP() << "sdcc is not on PATH: install the sdcc package to compile the generated "
                        "headers for the 8051";
    const FirmwareCase& c = GetParam();
    Project p = c.make();
    test::TempDir dir;
    ASSERT_TRUE(writeHeaderFiles(p, dir.path()));
    ASSERT_TRUE(writeVfdKeyFile(p, keyIcTypeForDriver(p.header.driverIc), dir / "vfd_key.h"));
    ASSERT_TRUE(writeIrKeyFile(p, dir / "ir_key.h"));
    std::ofstream(dir / "firmware.c") << firmwareSource(p);

    for (const char* testVfd : {"", " -DTEST_VFD"}) {
        const test::SdccResult r = test::runSdcc("cd '" + dir.path().string() +
                                                 "' && sdcc -mmcs51 -Dcode=__code -Dxdata=__xdata" +
                                                 testVfd + " -c firmware.c");
        EXPECT_EQ(r.exitStatus, 0) << c.name << testVfd << ":\n" << r.output;
        std::istringstream lines(r.output);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(*c.allowedWarning != '\0' &&
                        line.find(c.allowedWarning) != std::string::npos)
                << c.name << testVfd << ": " << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Projects, FirmwareBuild,
    ::testing::Values(FirmwareCase{"start-up project", startUp, ""},
                      FirmwareCase{"8-segment 16311 panel", eightSegmentPanel, ""},
                      FirmwareCase{"LCD panel", lcdPanel, ""},
                      FirmwareCase{"16315 panel with 20 positions", twentyPositions, ""},
                      // Direct-cross offsets past 255 do not fit the firmware's byte table.
                      FirmwareCase{"full capacity", fullCapacity,
                                   "warning 158: overflow in implicit constant conversion"},
                      FirmwareCase{"no icons messages or keys", noIconsMessagesOrKeys, ""},
                      FirmwareCase{"no patterns 14", noPatterns14, ""},
                      FirmwareCase{"no patterns 8", noPatterns8, ""},
                      FirmwareCase{"no digit position", noDigitPosition, ""},
                      FirmwareCase{"digit block last", digitBlockLast, ""},
                      FirmwareCase{"digits without constants", digitsWithoutConstants, ""},
                      FirmwareCase{"empty design", emptyDesign, ""}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
}  // namespace lumadex
