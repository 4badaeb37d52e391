/*
 * Checks how key codes get their names and how the VFD and IR key table files are written.
 * keyNameOf looks a code up in the project's key name table, and vfdKeyFileText and irKeyFileText
 * use it to print each slot of the project's VFD and IR key tables. The number of VFD slots
 * depends on the key IC type, and keyIcTypeForDriver picks that type from the header's driver IC.
 * The write functions store exactly the text those functions return and give a Status whose
 * message names the file when writing fails.
 */
#include "core/firmware/key_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/board/hex_byte.h"
#include "core/firmware/key_names.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

// The lookup walks the entries in order and returns the first name with the code. A code that no
// used entry carries comes back as "0x" and two upper-case hex digits.
TEST(KeyNames, FirstUsedEntryWithTheCodeElseTheHexValue) {
    Project p;
    EXPECT_EQ(keyNameOf(p.irKeyNameTable, 0x12), "IR_PLAY");
    EXPECT_EQ(keyNameOf(p.irKeyNameTable, 0xFF), "IR_NONE");
    EXPECT_EQ(keyNameOf(p.irKeyNameTable, 0x7B), "0x7B");
    EXPECT_EQ(keyNameOf(p.irKeyNameTable, 0x0A), "IR_ADD10");

    // An entry past the first free one is not used, even when it carries the code.
    p.irKeyNameTable[110].setName("IR_HIDDEN");
    p.irKeyNameTable[110].keyCode = 0x7B;
    p.irKeyNameTable[110].keyType = 14;
    EXPECT_EQ(keyNameOf(p.irKeyNameTable, 0x7B), "0x7B");

    // Two entries with one code: the first wins.
    p.irKeyNameTable[102].setName("K1");
    p.irKeyNameTable[102].keyCode = 0x12;
    p.irKeyNameTable[102].keyType = 14;
    EXPECT_EQ(keyNameOf(p.irKeyNameTable, 0x12), "IR_PLAY");

    // Every entry used: the search ends at the table's end.
    for (auto& e : p.irKeyNameTable) e.keyType = 1;
    EXPECT_EQ(keyNameOf(p.irKeyNameTable, 0xC8), "0xC8");
}

TEST(KeyIc, SlotCountsAndTheIcAProjectLoadSelects) {
    EXPECT_EQ(keySlotCount(kKeyIcF16311), 48);
    EXPECT_EQ(keySlotCount(kKeyIcF16312), 24);
    // Driver IC 0 maps to F16311 with 48 slots, drivers 1 to 5 map to F16312, and any type other
    // than F16311 gets 24 slots.
    EXPECT_EQ(keySlotCount(3), 24);  // any other type counts as F16312
    EXPECT_EQ(keyIcTypeForDriver(0), kKeyIcF16311);
    for (int ic = 1; ic <= 5; ++ic) EXPECT_EQ(keyIcTypeForDriver(ic), kKeyIcF16312) << ic;
}

TEST(VfdKeyFile, F16311WithNothingAssigned) {
    const Project p;
    std::string expected =
        "#define VFD_KEY_TBL_SIZE   192\r\n"
        "code const BYTE _pbVFDKeyTbl[VFD_KEY_TBL_SIZE]= {";
    for (int slot = 0; slot < 48; ++slot)
        expected += "  /*" + hexByte(static_cast<std::uint8_t>(slot)) + " */  IR_NONE,\r\n";
    expected += "};";
    EXPECT_EQ(vfdKeyFileText(p, kKeyIcF16311), expected);
    EXPECT_NE(expected.find("{  /*0x00 */  IR_NONE,\r\n  /*0x01 */"), std::string::npos);
    EXPECT_NE(expected.find("  /*0x2F */  IR_NONE,\r\n};"), std::string::npos);
}

TEST(VfdKeyFile, F16312ListsTwentyFourSlotsWhileTheSizeFollowsTheScanSize) {
    Project p;
    p.header.keyScanSize = 30;
    p.vfdKeyTable[0] = 0x12;   // IR_PLAY
    p.vfdKeyTable[5] = 0x7B;   // no key carries it
    p.vfdKeyTable[23] = 0x00;  // IR_NUM0
    p.vfdKeyTable[30] = 0x13;  // beyond the F16312 slots: kept, not written
    for (const int ic : {kKeyIcF16312, 2}) {
        const std::string text = vfdKeyFileText(p, ic);
        EXPECT_EQ(
            text.rfind("#define VFD_KEY_TBL_SIZE   240\r\n"
                       "code const BYTE _pbVFDKeyTbl[VFD_KEY_TBL_SIZE]= {  /*0x00 */  IR_PLAY,\r\n",
                       0),
            0u);
        EXPECT_NE(text.find("\r\n  /*0x05 */  0x7B,\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\n  /*0x17 */  IR_NUM0,\r\n};"), std::string::npos);
        EXPECT_EQ(text.find("/*0x18 */"), std::string::npos);
        EXPECT_EQ(text.find("IR_PAUSE"), std::string::npos);
    }
    EXPECT_NE(vfdKeyFileText(p, kKeyIcF16311).find("\r\n  /*0x1E */  IR_PAUSE,\r\n"),
              std::string::npos);
}

TEST(IrKeyFile, CustomCodesAndSixtyFourLabelledSlots) {
    Project p;
    p.header.irSysCode1 = 0x00;
    p.header.irSysCode2 = 0xFF;
    p.irKeyTable[5] = 0x12;     // key value 0x05 (or 0x25)
    p.irKeyTable[0x25] = 0x14;  // key value 0x45
    p.irKeyTable[63] = 0x7B;    // key value 0x5F, a code no key carries
    std::string expected =
        "#define IR_CUSTOM_CODE  (_pbIRSysCode[0])\r\n"
        "#define IR_CUSTOM_SUB_CODE  (_pbIRSysCode[1])\r\n"
        "code const BYTE _pbIRSysCode[2] = {0x0,0xff};\r\n"
        "#define IR_KEY_CODE_MAX  0x60\r\n"
        "#define IR_KEY_GAP_START  0x40\r\n"
        "#define IR_KEY_GAP_SIZE  0x20\r\n"
        "#define IR_KEY_TBL_SIZE   (IR_KEY_CODE_MAX - IR_KEY_GAP_SIZE)\r\n"
        "code const BYTE _pbIRKeyTbl[IR_KEY_TBL_SIZE] = {\r\n";
    auto line = [](const char* label, const char* name) {
        return std::string("  /*0x") + label + " */  " + name + ",\r\n";
    };
    const char* hex = "0123456789ABCDEF";
    for (int s = 0; s < 64; ++s) {
        // Slots 32 to 63 are labelled 0x20 higher, skipping 0x20 to 0x3F: slot 0x25 prints as
        // 0x45.
        const int label = s < 32 ? s : s + 0x20;
        const char digits[] = {hex[label >> 4], hex[label & 0xF], '\0'};
        const char* name = s == 5      ? "IR_PLAY"
                           : s == 0x25 ? "IR_STOP"
                           : s == 63   ? "0x7B"
                                       : "IR_NONE";
        expected += line(digits, name);
    }
    expected += "};";
    EXPECT_EQ(irKeyFileText(p), expected);
    EXPECT_NE(expected.find(line("1F", "IR_NONE") + line("40", "IR_NONE")), std::string::npos);
    EXPECT_NE(expected.find(line("45", "IR_STOP")), std::string::npos);
}

TEST(KeyFiles, WrittenBytesAndFailuresNameTheFile) {
    test::TempDir dir;
    Project p;
    p.header.irSysCode1 = 0x12;
    ASSERT_TRUE(writeVfdKeyFile(p, kKeyIcF16312, dir / "keys.h"));
    EXPECT_EQ(test::readFile(dir / "keys.h"), vfdKeyFileText(p, kKeyIcF16312));
    ASSERT_TRUE(writeIrKeyFile(p, dir / "ir.txt"));
    EXPECT_EQ(test::readFile(dir / "ir.txt"), irKeyFileText(p));

    // The directory "missing" does not exist, so the write fails, and the message must name the
    // file it could not write.
    const Status s = writeIrKeyFile(p, dir / "missing" / "ir.txt");
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("ir.txt"), std::string::npos) << s.message();
}

}  // namespace
}  // namespace lumadex
