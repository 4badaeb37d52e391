/*
 * Holds the project model's byte-level helpers and its start-up content. Fixed-size name fields
 * are read up to their first NUL and written NUL-padded, and a name is checked for Latin-1
 * characters and a length limit before it is taken. The header converts to and from a fixed byte
 * image in which the first ten bytes carry fields. The Project constructor fills each table with
 * built-in start-up records; the text table is built from the 14-segment char table, so that table
 * must be filled first. Equality compares the record tables byte by byte.
 */
#include "core/model/project.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace lumadex {

// Stops at the first NUL; a field with no NUL gives all of its characters.
std::string fieldText(std::span<const char> field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string(field.begin(), end);
}

// Leaves room for at least one NUL by cutting the text to size - 1 bytes: "ABCDEFGH" written into
// an 8-byte field becomes "ABCDEFG" plus a NUL. An empty field is left as it is.
void setFieldText(std::span<char> field, std::string_view text) {
    if (field.empty()) return;
    const std::size_t n = std::min(text.size(), field.size() - 1);
    // Clearing the whole field first means no bytes of an earlier, longer name remain after the
    // new text.
    std::fill(field.begin(), field.end(), '\0');
    std::copy_n(text.begin(), n, field.begin());
}

// Takes each byte as a Latin-1 code point. Bytes below 0x80 are copied; any other byte becomes two
// UTF-8 bytes. For example, 0xE9 gives 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
std::string utf8FromLatin1(std::string_view bytes) {
    std::string out;
    for (const unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

// Encodes one code point as one to four UTF-8 bytes, chosen by its range; nameRefusal uses it to
// show the refused character in its message.
std::string utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

// Returns an empty string when the name can be taken, otherwise the message to show. A negative
// maxChars counts as 0 in the length check, so any non-empty name is then refused.
std::string nameRefusal(std::u32string_view text, int maxChars) {
    // The character first: cutting a name short would not make it storable.
    const auto outside =
        std::find_if(text.begin(), text.end(), [](char32_t c) { return c > 0xFF; });
    if (outside != text.end())
        return "Not taken: a name can hold only Latin-1 characters, and \"" + utf8Of(*outside) +
               "\" is not one.";
    // With maxChars 8 and a 9-character name, the message reads "holds at most 8 characters, and
    // this would make 9".
    if (text.size() > static_cast<std::size_t>(std::max(maxChars, 0)))
        return "Not taken: a name here holds at most " + std::to_string(maxChars) +
               " characters, and this would make " + std::to_string(text.size()) + ".";
    return {};
}

// Fields go to byte positions 0 to 9 in this order and every later byte is zero. Whatever was in
// those later bytes when the header was loaded is not kept, since fromImage does not read them.
// fromImage reads the same positions, so the two functions must change together.
std::array<std::uint8_t, ProjectHeader::kImageSize> ProjectHeader::image() const {
    // clang-format off
    return {modeSet,        keyScanSize, driverIc,   digitCount, segmentSize,
            fontCount,      keyNamesEdited, irSysCode1, irSysCode2, crossDirectSet,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // clang-format on
}

// Reads bytes 0 to 9 in the order image() writes them and ignores the rest; no value is
// range-checked here.
ProjectHeader ProjectHeader::fromImage(std::span<const std::uint8_t, kImageSize> b) {
    ProjectHeader h;
    h.modeSet = b[0];
    h.keyScanSize = b[1];
    h.driverIc = b[2];
    h.digitCount = b[3];
    h.segmentSize = b[4];
    h.fontCount = b[5];
    h.keyNamesEdited = b[6];
    h.irSysCode1 = b[7];
    h.irSysCode2 = b[8];
    h.crossDirectSet = b[9];
    return h;
}

// Counts the entries before the first free one (keyType 0), so entries after a gap are not
// counted; a table with no free entry gives its full size.
int tableCount(const IrKeyNameTable& table) {
    int n = 0;
    while (n < static_cast<int>(table.size()) && table[static_cast<std::size_t>(n)].keyType != 0)
        ++n;
    return n;
}

// The comparison reads the first 11 characters of the name field, NULs included. A shorter name
// cannot match, and any name that starts with SEG_DIGIT_0 does; the first matching position wins.
std::optional<int> digitBlockPosition(const CharTable& table) {
    static constexpr std::string_view kDigitZero = "SEG_DIGIT_0";
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        const auto& name = table[static_cast<std::size_t>(i)].name;
        if (std::string_view(name, kDigitZero.size()) == kDigitZero) return i;
    }
    return std::nullopt;
}

namespace {

struct NamedPattern {
    const char* name;
    std::uint16_t pattern;
};

// Fills records from position 0 in list order and numbers them from numberBase: the 8-segment
// table counts from 1 and the 14-segment table from 101. Records past the end of the list are not
// touched.
void fillCharTable(CharTable& table, int numberBase, std::initializer_list<NamedPattern> rows) {
    int i = 0;
    for (const auto& row : rows) {
        auto& r = table[static_cast<std::size_t>(i)];
        r.number = static_cast<std::uint8_t>(i + numberBase);
        r.setName(row.name);
        r.setPattern(row.pattern);
        ++i;
    }
}

// The start-up tables, laid out as tables.
// clang-format off
void fillStartWheel(WheelTable& t) {
    // Seven records numbered 1 to 7, each with 0x07 and one bit, stepping down from 0x40 to 0x01.
    const std::uint8_t masks[] = {0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    for (std::uint8_t i = 0; i < 7; ++i) t[i] = {static_cast<std::uint8_t>(i + 1), 0x07, masks[i]};
}

void fillStartIcons(IconTable& t) {
    struct Row {
        const char* name;
        std::uint8_t address, mask;
    };
    static constexpr Row rows[] = {
        {"TITLE", 0x0B, 0x80},  {"CHAPTER", 0x0B, 0x40}, {"RANDOM", 0x09, 0x80},
        {"PROGRAM", 0x05, 0x02}, {"PBC", 0x05, 0x01},     {"ANGLE", 0x05, 0x01},
        {"SETB", 0x09, 0x20},    {"SETA", 0x09, 0x10},    {"REPEAT", 0x09, 0x08},
        {"ONE", 0x05, 0x40},     {"ALL", 0x09, 0x40},     {"DVD", 0x09, 0x04},
        {"SUPER", 0x09, 0x01},   {"VCD", 0x09, 0x02},     {"MP3", 0x05, 0x01},
        {"CD", 0x05, 0x02},      {"S1", 0x08, 0x80},      {"S2", 0x08, 0x80},
        {"S3", 0x05, 0x40},      {"S4", 0x05, 0x20},      {"S5", 0x05, 0x10},
        {"S6", 0x05, 0x08},      {"S7", 0x05, 0x04},      {"COLON1", 0x05, 0x02},
        {"COLON2", 0x05, 0x01},  {"PLAY", 0x05, 0x10},    {"PAUSE", 0x05, 0x20},
        {"STOP", 0x05, 0x01},    {"R", 0x05, 0x08},       {"SLASH", 0x05, 0x04},
        {"L", 0x05, 0x02},       {"VOCAL", 0x05, 0x02},   {"NTSC", 0x05, 0x02},
        {"PAL", 0x05, 0x01},     {"AC3", 0x05, 0x01},     {"DTS", 0x05, 0x02},
        {"PCM", 0x05, 0x02},     {"TOTAL", 0x05, 0x02},   {"ZOOM", 0x05, 0x02},
    };
    // Numbered from 1 in row order; some rows share the same address and mask.
    std::uint8_t i = 0;
    for (const auto& row : rows) {
        auto& r = t[i];
        r.number = static_cast<std::uint8_t>(i + 1);
        r.setName(row.name);
        r.ramAddress = row.address;
        r.bitMask = row.mask;
        ++i;
    }
}

void fillStartDigits(DigitTable& t) {
    // Every start digit has the same layout inside its own pair of RAM bytes:
    // which of the two bytes (0 = b0, 1 = b1) and which bit, per segment slot.
    static constexpr std::uint8_t byteOfSlot[kSegmentSlots] = {0, 0, 1, 1, 1, 0, 0,
                                                               0, 0, 0, 0, 1, 0, 1};
    static constexpr std::uint8_t maskOfSlot[kSegmentSlots] = {
        0x01, 0x10, 0x01, 0x10, 0x02, 0x20, 0x80, 0x04, 0x02, 0x08, 0x40, 0x08, 0x02, 0x04};
    static constexpr std::pair<const char*, std::uint8_t> rows[] = {
        {"SEG_TITLE_HIGH", 0x08}, {"SEG_TITLE_LOW", 0x08}, {"SEG_CHAP_HIGH", 0x0C},
        {"SEG_CHAP_LOW", 0x0A},   {"SEG_HR", 0x08},        {"SEG_MIN_HIGH", 0x06},
        {"SEG_MIN_LOW", 0x04},    {"SEG_SEC_HIGH", 0x02},  {"SEG_SEC_LOW", 0x00},
    };
    std::uint8_t i = 0;
    for (const auto& [name, b0] : rows) {
        auto& r = t[i];
        r.number = static_cast<std::uint8_t>(i + 1);
        r.setName(name);
        // 0x3FFF sets all 14 low bits, one for each segment slot.
        r.setSegmentMask(0x3FFF);
        for (int s = 0; s < kSegmentSlots; ++s)
            r.segments[s] = {static_cast<std::uint8_t>(b0 + byteOfSlot[s]), maskOfSlot[s]};
        ++i;
    }
}

void fillStartChar8(CharTable& t) {
    fillCharTable(t, 1,
                  {{"SEG_CHAR_", 0x00},   {"SEG_CHAR_A", 0x77},  {"SEG_CHAR_b", 0x7C},
                   {"SEG_CHAR_C", 0x39},  {"SEG_CHAR_c", 0x58},  {"SEG_CHAR_d", 0x5E},
                   {"SEG_CHAR_E", 0x79},  {"SEG_CHAR_F", 0x71},  {"SEG_CHAR_g", 0x6F},
                   {"SEG_CHAR_H", 0x76},  {"SEG_CHAR_I", 0x30},  {"SEG_CHAR_J", 0x1F},
                   {"SEG_CHAR_L", 0x38},  {"SEG_CHAR_n", 0x37},  {"SEG_CHAR_O", 0x3F},
                   {"SEG_CHAR_P", 0x73},  {"SEG_CHAR_q", 0x67},  {"SEG_CHAR_R", 0x50},
                   {"SEG_CHAR_S", 0x6D},  {"SEG_CHAR_t", 0x78},  {"SEG_CHAR_U", 0x3E},
                   {"SEG_CHAR_y", 0x66},  {"SEG_CHAR_Y", 0x6E},  {"SEG_CHAR__", 0x08},
                   {"SEG_CHAR_N", 0xB6},  {"SEG_CHAR_V", 0x86},  {"SEG_DIGIT_0", 0x3F},
                   {"SEG_DIGIT_1", 0x06}, {"SEG_DIGIT_2", 0x5B}, {"SEG_DIGIT_3", 0x4F},
                   {"SEG_DIGIT_4", 0x66}, {"SEG_DIGIT_5", 0x6D}, {"SEG_DIGIT_6", 0x7D},
                   {"SEG_DIGIT_7", 0x07}, {"SEG_DIGIT_8", 0x7F}, {"SEG_DIGIT_9", 0x6F},
                   {"SEG_CLEAN", 0x00},   {"SEG_SPACE", 0x00}});
}

void fillStartChar14(CharTable& t) {
    // fillStartTexts points at these records as 100 + their position in the table.
    fillCharTable(
        t, 101,
        {{"SEG_CHAR_", 0x0000},     {"SEG_CHAR_A", 0x0177},  {"SEG_CHAR_B", 0x070F},
         {"SEG_CHAR_b", 0x017C},    {"SEG_CHAR_C", 0x0039},  {"SEG_CHAR_c", 0x0158},
         {"SEG_CHAR_D", 0x060F},    {"SEG_CHAR_d", 0x015E},  {"SEG_CHAR_E", 0x0179},
         {"SEG_CHAR_F", 0x0171},    {"SEG_CHAR_G", 0x013D},  {"SEG_CHAR_g", 0x016F},
         {"SEG_CHAR_H", 0x0176},    {"SEG_CHAR_I", 0x0609},  {"SEG_CHAR_J", 0x001E},
         {"SEG_CHAR_K", 0x1870},    {"SEG_CHAR_L", 0x0038},  {"SEG_CHAR_M", 0x10B6},
         {"SEG_CHAR_N", 0x08B6},    {"SEG_CHAR_n", 0x0037},  {"SEG_CHAR_O", 0x003F},
         {"SEG_CHAR_P", 0x0173},    {"SEG_CHAR_Q", 0x083F},  {"SEG_CHAR_q", 0x0067},
         {"SEG_CHAR_R", 0x0973},    {"SEG_CHAR_S", 0x016D},  {"SEG_CHAR_T", 0x0601},
         {"SEG_CHAR_t", 0x0178},    {"SEG_CHAR_U", 0x003E},  {"SEG_CHAR_V", 0x0886},
         {"SEG_CHAR_W", 0x063E},    {"SEG_CHAR_X", 0x3880},  {"SEG_CHAR_Y", 0x1480},
         {"SEG_CHAR_y", 0x3080},    {"SEG_CHAR_z", 0x3009},  {"SEG_DIGIT_0", 0x003F},
         {"SEG_DIGIT_1", 0x0006},   {"SEG_DIGIT_2", 0x015B}, {"SEG_DIGIT_3", 0x014F},
         {"SEG_DIGIT_4", 0x0166},   {"SEG_DIGIT_5", 0x016D}, {"SEG_DIGIT_6", 0x017D},
         {"SEG_DIGIT_7", 0x0007},   {"SEG_DIGIT_8", 0x017F}, {"SEG_DIGIT_9", 0x016F},
         {"SEG_DIGIT_All", 0x3FFF}, {"SEG_CHAR__", 0x0008},  {"SEG_CLEAN", 0x0000},
         {"SEG_SPACE", 0x0000}});
}

// The start messages are written with 14-segment references. Each letter of a
// row stands for the Char14Table record SEG_CHAR_<letter>; '-' is an empty cell.
void fillStartTexts(TextTable& t, const CharTable& char14) {
    // Searches the table for the record named SEG_CHAR_<letter> and returns 100 + its position.
    // Case matters, so 'c' and 'C' are different records. A letter with no record gives 0, the
    // same value as an empty cell.
    auto cellOf = [&char14](char letter) -> std::uint8_t {
        const std::string wanted = std::string("SEG_CHAR_") + letter;
        for (std::size_t p = 0; p < char14.size(); ++p)
            if (char14[p].nameText() == wanted) return static_cast<std::uint8_t>(100 + p);
        return 0;
    };
    static constexpr std::pair<const char*, const char*> rows[] = {
        {"stop", "--STOP"},    {"hold", "--HOLd"},   {"pause", "--PAUSE"}, {"play", "--PLAy"},
        {"ff", "-SEARcH"},     {"fr", "-SEARcH"},    {"root", "--ROOt"},   {"title", "--tItLE"},
        {"nodisc", "NO-DISC"}, {"undisc", "Un-dISC"}, {"open", "---OPEn"}, {"close", "--CLOSE"},
        {"vcd", "Vcd"},        {"svcd", "SVcd"},     {"loading", "---LOAd"}, {"off", "---OFF"},
        {"hello", "--HELLO"},  {"jpeg", "---IOdG"},  {"pcd", "--P-cd"},    {"err", "ERR"},
        {"upg", "UPg"},        {"digest", "dgST"},   {"pbc_play", "PBC-PLAy"},
    };
    std::size_t i = 0;
    for (const auto& [name, letters] : rows) {
        auto& r = t[i];
        r.number = static_cast<std::uint8_t>(i + 1);
        r.setName(name);
        // Cells are filled up to the end of the row, and later cells keep their earlier value. In
        // "--STOP", cells 0 and 1 are 0 and cells 2 to 5 come from SEG_CHAR_S, T, O and P. The
        // longest row, "PBC-PLAy", fills 8 cells.
        for (std::size_t k = 0; letters[k] != '\0'; ++k)
            r.cells[k] = letters[k] == '-' ? 0 : cellOf(letters[k]);
        ++i;
    }
    // "clean": SEG_CLEAN in cells 0 to 8.
    std::uint8_t clean = 0;
    // Found the same way as the letters; when SEG_CLEAN is absent, every clean cell stays 0.
    for (std::size_t p = 0; p < char14.size(); ++p)
        if (char14[p].nameText() == "SEG_CLEAN") clean = static_cast<std::uint8_t>(100 + p);
    // The 23 rows above leave i at 23, so clean is record 24.
    auto& r = t[i];
    r.number = static_cast<std::uint8_t>(i + 1);
    r.setName("clean");
    // Writes cells 0 to 8, so each record's cells must hold at least nine.
    for (int k = 0; k < 9; ++k) r.cells[k] = clean;
}

void fillStartKeyNames(IrKeyNameTable& t) {
    static constexpr std::initializer_list<const char*> groups[] = {
        {"IR_NUM0", "IR_NUM1", "IR_NUM2", "IR_NUM3", "IR_NUM4", "IR_NUM5", "IR_NUM6", "IR_NUM7",
         "IR_NUM8", "IR_NUM9", "IR_ADD10", "IR_ADD20", "IR_ADD5"},
        {"IR_UP", "IR_LEFT", "IR_RIGHT", "IR_DOWN", "IR_ENTER"},
        {"IR_PLAY", "IR_PAUSE", "IR_STOP", "IR_NEXT", "IR_PREV", "IR_REPEAT", "IR_RESUME"},
        {"IR_FF", "IR_FR", "IR_SF", "IR_SR", "IR_STEPF", "IR_STEPR", "IR_REVERSE", "IR_SET_A",
         "IR_SET_B"},
        {"IR_TITLE_MENU", "IR_ROOT_MENU", "IR_RETURN", "IR_NEXT_DLIST", "IR_PREV_DLIST",
         "IR_HOME_DLIST", "IR_AUDIO", "IR_SUB_TITLE", "IR_SUB_TITLE_OFF", "IR_ANGLE",
         "IR_DISPLAY", "IR_REMAIN"},
        {"IR_GOTO", "IR_MARK", "IR_CLEAR", "IR_PBC", "IR_DIGEST", "IR_PROGRAM", "IR_RANDOM",
         "IR_INTRO", "IR_MEMORY", "IR_PLAY_MODE"},
        {"IR_PAL_NTSC", "IR_TV_MODE", "IR_COMPONENT", "IR_PSCAN", "IR_VGA", "IR_ZOOM_IN",
         "IR_ZOOM_OUT", "IR_ZOOM_USER", "IR_CAPTURE"},
        {"IR_AUD_KEY_PLUS", "IR_AUD_KEY_MINUS", "IR_AUD_KEY_RESUME", "IR_ECHO_PLUS",
         "IR_ECHO_MINUS", "IR_SURROUND", "IR_VOCAL_ASSIST", "IR_KARAOKE", "IR_ECHO_TYPE",
         "IR_EQUALIZER", "IR_VOICE_CANCEL", "IR_SPK_CFG", "IR_SPDIF", "IR_MUTE", "IR_VOLUME_UP",
         "IR_VOLUME_DOWN", "IR_AUD_LR"},
        {"IR_SETUP", "IR_PLAY_TYPE", "IR_OSD_LANGUAGE", "IR_DEFAULT", "IR_GAME", "IR_FUNCTION"},
        {"IR_VFD_DARK", "IR_VFD_BRIGHT", "IR_VFD_MODE"},
        {"IR_POWER", "IR_EJECT"},
        {"IR_PLAY_PAUSE", "IR_PAUSE_STEP", "IR_STOP_RESUME", "IR_PLAY_ENTER", "IR_MENU_PBC",
         "IR_TITLE_PBC", "IR_MANUAL_EJECT"},
        {"IR_SHIFT"},
        {"IR_NONE"},
    };
    // Key codes run from 0 over all the groups together. Each group gets the next key type, so the
    // 14 groups get types 1 to 14, in the same order as keyTypeNames.
    std::size_t i = 0;
    std::uint8_t type = 1;
    for (const auto& group : groups) {
        for (const char* name : group) {
            auto& r = t[i];
            r.setName(name);
            r.keyCode = static_cast<std::uint8_t>(i);
            r.keyType = type;
            ++i;
        }
        ++type;
    }
    // The last entry written is IR_NONE; its code is kUnassignedKey instead of its running
    // position.
    t[i - 1].keyCode = kUnassignedKey;  // IR_NONE
}
// clang-format on

template <class T>
bool sameBytes(const T& a, const T& b) {
    // Compares the whole object representation, padding bytes included, so two tables are equal
    // only when every byte matches.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// The order matters: fillStartTexts reads char14Table, so fillStartChar14 must run before it. The
// two key tables start with every slot set to kUnassignedKey; crossDirectTable is not filled here.
Project::Project() {
    fillStartWheel(wheelTable);
    fillStartIcons(iconTable);
    fillStartDigits(digitTable);
    fillStartChar8(char8Table);
    fillStartChar14(char14Table);
    fillStartTexts(textTable, char14Table);
    fillStartKeyNames(irKeyNameTable);
    vfdKeyTable.fill(kUnassignedKey);
    irKeyTable.fill(kUnassignedKey);
}

bool Project::operator==(const Project& o) const {
    // The header uses its own ==, the two key tables use array ==, and every other table is
    // compared byte by byte through sameBytes.
    return header == o.header && sameBytes(wheelTable, o.wheelTable) &&
           sameBytes(iconTable, o.iconTable) && sameBytes(digitTable, o.digitTable) &&
           sameBytes(char8Table, o.char8Table) && sameBytes(char14Table, o.char14Table) &&
           sameBytes(textTable, o.textTable) && sameBytes(crossDirectTable, o.crossDirectTable) &&
           sameBytes(irKeyNameTable, o.irKeyNameTable) && vfdKeyTable == o.vfdKeyTable &&
           irKeyTable == o.irKeyTable;
}

}  // namespace lumadex
