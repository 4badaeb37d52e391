/*
 * Tests check that a default-built Project starts with a fixed header, fixed-width name fields and
 * preset tables whose in-memory bytes match a record-per-row file image. They also check how names
 * are cut and refused, and how tableCount stops at the first unused record. Further checks cover
 * the mapping from pattern bits to segment slots and the driver mode lookups per driver IC. Each
 * test builds its own Project, so no state passes between tests.
 */
#include "core/model/project.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/model/driver_mode_table.h"

namespace lumadex {
namespace {

// A 6-byte field keeps at most 5 characters plus a NUL, so "ABCDEFGH" is stored as "ABCDE\0". The
// field is first filled with 'x' so that any byte the setter fails to write would show.
TEST(NameField, CutsToWidthMinusOneAndReadsUpToNulOrFieldEnd) {
    char field[6];
    std::memset(field, 'x', sizeof field);
    setFieldText(field, "ABCDEFGH");
    EXPECT_EQ(std::string(field, 6), std::string("ABCDE\0", 6));
    EXPECT_EQ(fieldText(field), "ABCDE");

    // The shorter write must zero every byte after "AB", clearing the old "CDE" as well as adding
    // a terminator.
    setFieldText(field, "AB");
    EXPECT_EQ(std::string(field, 6), std::string("AB\0\0\0\0", 6));

    // A field from a damaged file may lack its NUL: the name stops at the field's end.
    std::memset(field, 'Z', sizeof field);
    EXPECT_EQ(fieldText(field), "ZZZZZZ");
}

// An empty refusal string means nameRefusal accepts the text. The limit counts characters, not
// UTF-8 bytes, and a non-Latin-1 character is quoted whole in the message.
TEST(NameField, RefusesWhatItCannotHoldUnchanged) {
    struct Case {
        std::u32string text;
        int maxChars;
        const char* refusal;  // empty: taken
    };
    const Case cases[] = {
        {U"", 19, ""},
        {U"SEG_TITLE_HIGH_LONG", 19, ""},  // exactly the field
        {U"SEG_TITLE_HIGH_LONGX", 19,
         "Not taken: a name here holds at most 19 characters, and this would make 20."},
        // Latin-1 beyond ASCII goes into the file as its one byte.
        {U"\u00C4NDERN\u00B0\u00FF", 29, ""},
        {U"PLAY\u20AC", 29,
         "Not taken: a name can hold only Latin-1 characters, and \"\u20AC\" is not one."},
        // A character outside the 16-bit plane, named whole.
        {U"DISC\U0001F4BF", 29,
         "Not taken: a name can hold only Latin-1 characters, and \"\U0001F4BF\" is not one."},
        // Both wrong: the character is what no shorter paste would mend.
        {U"\u0100AAAAAAAAAAAAAAAAAAAAAAAAA", 19,
         "Not taken: a name can hold only Latin-1 characters, and \"\u0100\" is not one."},
    };
    // The last case is both too long (27 characters against 19) and outside Latin-1, and the
    // expected message is the character one, so the character check wins over the length check.
    for (const Case& c : cases) EXPECT_EQ(nameRefusal(c.text, c.maxChars), c.refusal);
}

// image() gives 20 bytes: the six non-zero fields in this order come first, and the remaining 14
// bytes compare equal to zero.
TEST(ProjectStart, HeaderValues) {
    const Project p;
    EXPECT_EQ(p.header.modeSet, 3);
    EXPECT_EQ(p.header.keyScanSize, 24);
    EXPECT_EQ(p.header.driverIc, 1);
    EXPECT_EQ(p.header.digitCount, 9);
    EXPECT_EQ(p.header.segmentSize, 14);
    EXPECT_EQ(p.header.fontCount, 9);
    EXPECT_EQ(p.header.keyNamesEdited, 0);
    EXPECT_EQ(p.header.irSysCode1, 0);
    EXPECT_EQ(p.header.irSysCode2, 0);
    EXPECT_EQ(p.header.crossDirectSet, 0);
    const auto img = p.header.image();
    const std::uint8_t expected[20] = {3, 24, 1, 9, 14, 9};
    EXPECT_EQ(std::memcmp(img.data(), expected, 20), 0);
}

// Each count stops before the first unused record. firstFree for the icon table is 39, the index
// just past the 39 preset icons.
TEST(ProjectStart, TableCounts) {
    const Project p;
    EXPECT_EQ(tableCount(p.wheelTable), 7);
    EXPECT_EQ(tableCount(p.iconTable), 39);
    EXPECT_EQ(tableCount(p.digitTable), 9);
    EXPECT_EQ(tableCount(p.char8Table), 38);
    EXPECT_EQ(tableCount(p.char14Table), 49);
    EXPECT_EQ(tableCount(p.textTable), 24);
    EXPECT_EQ(tableCount(p.crossDirectTable), 0);
    EXPECT_EQ(tableCount(p.irKeyNameTable), 102);
    EXPECT_EQ(firstFree(p.iconTable), 39);
}

TEST(ProjectStart, WheelAndIcons) {
    const Project p;
    EXPECT_EQ(p.wheelTable[0].number, 1);
    EXPECT_EQ(p.wheelTable[0].ramAddress, 0x07);
    EXPECT_EQ(p.wheelTable[0].bitMask, 0x40);
    EXPECT_EQ(p.wheelTable[6].number, 7);
    EXPECT_EQ(p.wheelTable[6].bitMask, 0x01);
    // Index 7 has number 0, so it ends the 7-record wheel table.
    EXPECT_EQ(p.wheelTable[7].number, 0);

    EXPECT_EQ(p.iconTable[0].nameText(), "TITLE");
    EXPECT_EQ(p.iconTable[0].ramAddress, 0x0B);
    EXPECT_EQ(p.iconTable[0].bitMask, 0x80);
    EXPECT_EQ(p.iconTable[38].number, 39);
    EXPECT_EQ(p.iconTable[38].nameText(), "ZOOM");
    EXPECT_EQ(p.iconTable[38].ramAddress, 0x05);
    EXPECT_EQ(p.iconTable[38].bitMask, 0x02);
    // Byte image: name at bytes 1..20, address at 21, mask at 22.
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&p.iconTable[1]);
    // Byte 0 holds the record number, which is 1-based: index 1 holds 2.
    EXPECT_EQ(raw[0], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(raw + 1)), "CHAPTER");
    EXPECT_EQ(raw[21], 0x0B);
    EXPECT_EQ(raw[22], 0x40);
}

// Each digit owns two RAM bytes starting at its listed base address. The layout gives, for every
// slot, which of the two bytes it lives in and which bit it sets there.
TEST(ProjectStart, DigitLayoutInsideEachPairOfBytes) {
    const Project p;
    struct Case {
        int slot;
        int byteOffset;
        std::uint8_t mask;
    };
    // slot: A B C D E F G H J K M N P R
    // clang-format off
    const Case layout[] = {{0, 0, 0x01},  {1, 0, 0x10},  {2, 1, 0x01},  {3, 1, 0x10},
                           {4, 1, 0x02},  {5, 0, 0x20},  {6, 0, 0x80},  {7, 0, 0x04},
                           {8, 0, 0x02},  {9, 0, 0x08},  {10, 0, 0x40}, {11, 1, 0x08},
                           {12, 0, 0x02}, {13, 1, 0x04}};
    // clang-format on
    const std::pair<const char*, int> digits[] = {
        {"SEG_TITLE_HIGH", 0x08}, {"SEG_TITLE_LOW", 0x08}, {"SEG_CHAP_HIGH", 0x0C},
        {"SEG_CHAP_LOW", 0x0A},   {"SEG_HR", 0x08},        {"SEG_MIN_HIGH", 0x06},
        {"SEG_MIN_LOW", 0x04},    {"SEG_SEC_HIGH", 0x02},  {"SEG_SEC_LOW", 0x00}};
    for (int d = 0; d < 9; ++d) {
        const auto& r = p.digitTable[static_cast<std::size_t>(d)];
        SCOPED_TRACE(digits[d].first);
        EXPECT_EQ(r.number, d + 1);
        EXPECT_EQ(r.nameText(), digits[d].first);
        // All 14 slots are in use, so the mask has bits 0 to 13 set.
        EXPECT_EQ(r.segmentMask(), 0x3FFF);
        for (const auto& c : layout) {
            EXPECT_EQ(r.segments[c.slot].ramAddress, digits[d].second + c.byteOffset) << c.slot;
            EXPECT_EQ(r.segments[c.slot].bitMask, c.mask) << c.slot;
        }
    }
    EXPECT_EQ(p.digitTable[9].number, 0);
    // Byte image of record 8 (SEG_SEC_LOW): mask at 22..23 little-endian, pair A at 24..25.
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&p.digitTable[8]);
    // The mask 0x3FFF is stored low byte first, giving FF then 3F. Each slot then takes an address
    // byte and a bit byte: slot A of base 0x00 is 00 01, and slot R (offset 24 + 2 x 13) is
    // address 0x01 with bit 0x04.
    EXPECT_EQ(raw[22], 0xFF);
    EXPECT_EQ(raw[23], 0x3F);
    EXPECT_EQ(raw[24], 0x00);
    EXPECT_EQ(raw[25], 0x01);
    EXPECT_EQ(raw[24 + 2 * 13], 0x01);  // R: b1
    EXPECT_EQ(raw[25 + 2 * 13], 0x04);
}

// 8-segment patterns are numbered from 1 and 14-segment ones from 101, so index 48 holds 101 + 48
// = 149. digitBlockPosition gives the index where each table's digit patterns start.
TEST(ProjectStart, CharacterTables) {
    const Project p;
    EXPECT_EQ(p.char8Table[0].number, 1);
    EXPECT_EQ(p.char8Table[0].nameText(), "SEG_CHAR_");
    EXPECT_EQ(p.char8Table[24].nameText(), "SEG_CHAR_N");
    EXPECT_EQ(p.char8Table[24].pattern(), 0xB6);
    EXPECT_EQ(p.char8Table[37].number, 38);
    EXPECT_EQ(p.char8Table[37].nameText(), "SEG_SPACE");

    EXPECT_EQ(p.char14Table[0].number, 101);
    EXPECT_EQ(p.char14Table[48].number, 149);
    EXPECT_EQ(p.char14Table[48].nameText(), "SEG_SPACE");
    EXPECT_EQ(p.char14Table[45].nameText(), "SEG_DIGIT_All");
    EXPECT_EQ(p.char14Table[45].pattern(), 0x3FFF);
    EXPECT_EQ(p.char14Table[31].nameText(), "SEG_CHAR_X");
    EXPECT_EQ(p.char14Table[31].pattern(), 0x3880);
    EXPECT_EQ(p.char14Table[49].number, 0);
    // Little-endian pattern bytes at 22..23.
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&p.char14Table[17]);  // SEG_CHAR_M
    // The pattern 0x10B6 is stored low byte first, giving B6 then 10.
    EXPECT_EQ(raw[22], 0xB6);
    EXPECT_EQ(raw[23], 0x10);

    EXPECT_EQ(digitBlockPosition(p.char8Table), 26);
    EXPECT_EQ(digitBlockPosition(p.char14Table), 35);
}

// Renaming index 26 away from its digit name makes the lookup fail. A name placed at index 79, far
// past the 38 used records, is still found even with an extra character after "SEG_DIGIT_0", so
// the search scans the whole array.
TEST(ProjectStart, DigitBlockSearchCoversUnusedRecordsAndReportsNone) {
    Project p;
    p.char8Table[26].setName("SEG_DIGIT0");
    EXPECT_EQ(digitBlockPosition(p.char8Table), std::nullopt);
    p.char8Table[79].setName("SEG_DIGIT_0x");  // past the table's end record, still searched
    EXPECT_EQ(digitBlockPosition(p.char8Table), 79);
}

// Each of the 20 cells shown here is either 0 or 100 plus a position in the 14-segment table. For
// example, 125 picks position 25.
TEST(ProjectStart, TextMessages) {
    const Project p;
    auto cells = [&](int t) {
        const auto& c = p.textTable[static_cast<std::size_t>(t)].cells;
        return std::vector<int>(c, c + kTextCells);
    };
    std::vector<int> stop(20, 0);
    stop[2] = 125;  // S
    stop[3] = 126;  // T
    stop[4] = 120;  // O
    stop[5] = 121;  // P
    EXPECT_EQ(p.textTable[0].nameText(), "stop");
    EXPECT_EQ(cells(0), stop);

    std::vector<int> hold(20, 0);
    hold[2] = 112, hold[3] = 120, hold[4] = 116, hold[5] = 107;  // H O L d
    EXPECT_EQ(cells(1), hold);

    std::vector<int> jpeg(20, 0);
    jpeg[3] = 113, jpeg[4] = 120, jpeg[5] = 107, jpeg[6] = 110;  // I O d G
    EXPECT_EQ(p.textTable[17].nameText(), "jpeg");
    EXPECT_EQ(cells(17), jpeg);

    std::vector<int> pbc(20, 0);
    const int pbcCells[] = {121, 102, 104, 0, 121, 116, 101, 133};  // P B C - P L A y
    for (int k = 0; k < 8; ++k) pbc[static_cast<std::size_t>(k)] = pbcCells[k];
    EXPECT_EQ(p.textTable[22].nameText(), "pbc_play");
    EXPECT_EQ(cells(22), pbc);

    std::vector<int> clean(20, 0);
    // "clean" fills the first nine cells, one per digit (digitCount 9), with 147, which is 100
    // plus the SEG_CLEAN position 47.
    for (int k = 0; k < 9; ++k) clean[static_cast<std::size_t>(k)] = 147;
    EXPECT_EQ(p.textTable[23].number, 24);
    EXPECT_EQ(p.textTable[23].nameText(), "clean");
    EXPECT_EQ(cells(23), clean);
    EXPECT_EQ(p.textTable[24].number, 0);
}

TEST(ProjectStart, KeyNamesAndKeyTables) {
    const Project p;
    struct Case {
        int entry;
        const char* name;
        int code;
        int type;
    };
    // clang-format off
    const Case cases[] = {{0, "IR_NUM0", 0x00, 1},       {10, "IR_ADD10", 0x0A, 1},
                          {13, "IR_UP", 13, 2},          {18, "IR_PLAY", 0x12, 3},
                          {81, "IR_AUD_LR", 81, 8},      {100, "IR_SHIFT", 0x64, 13},
                          {101, "IR_NONE", 0xFF, 14}};
    // clang-format on
    for (const auto& c : cases) {
        const auto& r = p.irKeyNameTable[static_cast<std::size_t>(c.entry)];
        EXPECT_EQ(r.nameText(), c.name);
        EXPECT_EQ(r.keyCode, c.code) << c.name;
        EXPECT_EQ(r.keyType, c.type) << c.name;
    }
    // The key-name table ends at the first record whose keyType is 0, not its number. Both key
    // tables start with every byte set to 0xFF.
    EXPECT_EQ(p.irKeyNameTable[102].keyType, 0);
    for (auto b : p.vfdKeyTable) EXPECT_EQ(b, 0xFF);
    for (auto b : p.irKeyTable) EXPECT_EQ(b, 0xFF);
}

TEST(TableCount, FullTableCountsCapacityAndLaterRecordsAreIgnored) {
    Project p;
    for (std::size_t i = 0; i < p.iconTable.size(); ++i)
        p.iconTable[i].number = static_cast<std::uint8_t>(i + 1);
    // A table with no zero-numbered record counts its full capacity, 100 for icons.
    EXPECT_EQ(tableCount(p.iconTable), 100);

    Project q;
    q.wheelTable[3].number = 0;  // a hole: records after it do not count
    EXPECT_EQ(tableCount(q.wheelTable), 3);

    for (auto& r : q.irKeyNameTable) r.keyType = 5;
    // The key-name table is counted by keyType, so making every type non-zero gives its capacity
    // of 150.
    EXPECT_EQ(tableCount(q.irKeyNameTable), 150);
}

// Bit j of a pattern drives the slot SegmentSlotOrder[j]. The bit order ABCDEFGHMJPNKR differs
// from the slot order from bit 8 on: bit 8 is M, at slot 10.
TEST(SegmentSlotOrderTable, MapsPatternBitsToSlots) {
    const std::string bitLetters = "ABCDEFGHMJPNKR";
    for (int j = 0; j < kSegmentSlots; ++j)
        EXPECT_EQ(
            kSlotLetters[static_cast<std::size_t>(SegmentSlotOrder[static_cast<std::size_t>(j)])],
            bitLetters[static_cast<std::size_t>(j)]);
}

// ICs 0, 1 and 2 have 9, 8 and 9 modes. kDriverHT1621 and the unknown IC 7 have none.
TEST(DriverModes, ListsAndLookups) {
    EXPECT_EQ(DriverModeTable::modes(kDriver16311).size(), 9u);
    EXPECT_EQ(DriverModeTable::modes(kDriver16312).size(), 8u);
    EXPECT_EQ(DriverModeTable::modes(kDriver16315).size(), 9u);
    EXPECT_TRUE(DriverModeTable::modes(kDriverHT1621).empty());
    EXPECT_TRUE(DriverModeTable::modes(7).empty());

    struct Case {
        int ic, mode;
        std::optional<int> position, maxRam;
    };
    const Case cases[] = {
        // clang-format off
        {0, 7, 0, 24},  {0, 15, 8, 48},  {0, 3, std::nullopt, std::nullopt},
        {1, 0, 0, 8},   {1, 3, 3, 14},   {1, 7, 7, 22},
        {2, 0, 0, 12},  {2, 8, 8, 36},   {2, 9, std::nullopt, std::nullopt},
        {3, 0, 0, std::nullopt},         {4, 5, 0, std::nullopt},
        {9, 3, std::nullopt, std::nullopt},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ic " << c.ic << " mode " << c.mode);
        // modePosition is the index in the IC's list, so IC 0 modes 7 to 15 sit at 0 to 8 with
        // maximum RAM 8 x 3 = 24 and 16 x 3 = 48. A mode that is not listed gives no value. IC 3
        // mode 0 and IC 4 mode 5 give position 0 with no RAM maximum.
        EXPECT_EQ(DriverModeTable::modePosition(c.ic, c.mode), c.position);
        EXPECT_EQ(DriverModeTable::maxRamAddress(c.ic, c.mode), c.maxRam);
    }
    // Every record: maximum RAM address is digits x 2 (16312) or digits x 3 (16311, 16315).
    for (int ic = 0; ic < 3; ++ic)
        for (const auto& m : DriverModeTable::modes(ic))
            EXPECT_EQ(m.maxRamAddress, m.digits * (ic == 1 ? 2 : 3));
}

}  // namespace
}  // namespace lumadex
