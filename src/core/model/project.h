// The whole front-panel design held in memory: the settings record and every
// table, each laid out exactly as its byte image in the .vfd project file.
//
// Records are plain structs of bytes (alignment 1, no padding), so a table is
// its own file image. 16-bit fields are stored little-endian as two bytes and
// read through accessors. Names live in fixed NUL-padded fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumadex {

// ---- name fields --------------------------------------------------------

// The text of a fixed name field: its bytes up to the first NUL or the end of
// the field, never beyond.
std::string fieldText(std::span<const char> field);
// Stores text into a fixed field, cut to the field width minus one and
// NUL-padded, so the field always holds a terminated name.
void setFieldText(std::span<char> field, std::string_view text);
// Latin-1 text (the names of a design) as UTF-8, for the text form and for
// any other text meant for people, such as the check's findings on a terminal.
std::string utf8FromLatin1(std::string_view bytes);
// Why `text`, as a user typed or pasted it, cannot go into a name field that
// holds `maxChars` characters: it is longer, or it has a character the file
// cannot hold (one outside Latin-1). Empty when it can go in unchanged. The
// reason is for people, in UTF-8.
std::string nameRefusal(std::u32string_view text, int maxChars);

inline std::uint16_t readLe16(const std::uint8_t (&b)[2]) {
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}
inline void writeLe16(std::uint8_t (&b)[2], std::uint16_t v) {
    b[0] = static_cast<std::uint8_t>(v & 0xFF);
    b[1] = static_cast<std::uint8_t>(v >> 8);
}

// ---- records ------------------------------------------------------------

// One bit of display RAM: the address and the bit mask (bitMask 0 = unassigned).
struct RamPair {
    std::uint8_t ramAddress;
    std::uint8_t bitMask;
};

struct WheelRecord {
    std::uint8_t number;  // position + 1; 0 ends the table
    std::uint8_t ramAddress;
    std::uint8_t bitMask;
};

struct IconRecord {
    std::uint8_t number;
    char name[20];
    std::uint8_t ramAddress;
    std::uint8_t bitMask;  // 0: the icon has no bit

    std::string nameText() const { return fieldText(name); }
    void setName(std::string_view t) { setFieldText(name, t); }
};

inline constexpr int kSegmentSlots = 14;

struct DigitRecord {
    std::uint8_t number;
    char name[21];
    std::uint8_t segmentMaskBytes[2];  // bit j = letter of SegmentSlotOrder[j]
    RamPair segments[kSegmentSlots];   // indexed by segment slot A B C D E F G H J K M N P R

    std::string nameText() const { return fieldText(name); }
    void setName(std::string_view t) { setFieldText(name, t); }
    std::uint16_t segmentMask() const { return readLe16(segmentMaskBytes); }
    void setSegmentMask(std::uint16_t m) { writeLe16(segmentMaskBytes, m); }
};

// Char8Table and Char14Table share this layout.
struct CharRecord {
    std::uint8_t number;  // position + 1 (Char8Table) or position + 101 (Char14Table)
    char name[21];
    std::uint8_t patternBytes[2];

    std::string nameText() const { return fieldText(name); }
    void setName(std::string_view t) { setFieldText(name, t); }
    std::uint16_t pattern() const { return readLe16(patternBytes); }
    void setPattern(std::uint16_t p) { writeLe16(patternBytes, p); }
};

inline constexpr int kTextCells = 20;

struct TextRecord {
    std::uint8_t number;
    char name[20];
    // 0 empty; 1..79 a Char8Table position; 100..179 a Char14Table position + 100
    std::uint8_t cells[kTextCells];

    std::string nameText() const { return fieldText(name); }
    void setName(std::string_view t) { setFieldText(name, t); }
};

inline constexpr int kCrossPairs = 8;

struct CrossDirectRecord {
    std::uint8_t number;
    std::uint8_t messageIndex;   // TextTable position the entry belongs to
    std::uint8_t pairCount;      // 0..8
    RamPair pairs[kCrossPairs];  // bitMask holds the whole RAM byte
};

struct KeyNameRecord {
    char name[30];
    std::uint8_t keyCode;  // 0xFF for IR_NONE
    std::uint8_t keyType;  // 0 ends the table; else 1..14

    std::string nameText() const { return fieldText(name); }
    void setName(std::string_view t) { setFieldText(name, t); }
};

static_assert(sizeof(WheelRecord) == 3);
static_assert(sizeof(IconRecord) == 23);
static_assert(sizeof(DigitRecord) == 52);
static_assert(sizeof(CharRecord) == 24);
static_assert(sizeof(TextRecord) == 41);
static_assert(sizeof(CrossDirectRecord) == 19);
static_assert(sizeof(KeyNameRecord) == 32);

// ---- tables -------------------------------------------------------------

using WheelTable = std::array<WheelRecord, 50>;
using IconTable = std::array<IconRecord, 100>;
using DigitTable = std::array<DigitRecord, 20>;
using CharTable = std::array<CharRecord, 80>;
using TextTable = std::array<TextRecord, 100>;
using CrossDirectTable = std::array<CrossDirectRecord, 20>;
using IrKeyNameTable = std::array<KeyNameRecord, 150>;
using VfdKeyTable = std::array<std::uint8_t, 48>;
using IrKeyTable = std::array<std::uint8_t, 64>;

static_assert(sizeof(WheelTable) == 150);
static_assert(sizeof(IconTable) == 2300);
static_assert(sizeof(DigitTable) == 1040);
static_assert(sizeof(CharTable) == 1920);
static_assert(sizeof(TextTable) == 4100);
static_assert(sizeof(CrossDirectTable) == 380);
static_assert(sizeof(IrKeyNameTable) == 4800);

inline constexpr std::uint8_t kUnassignedKey = 0xFF;

// Bit j of a pattern or segment mask lights segment slot SegmentSlotOrder[j]:
// bits A B C D E F G H M J P N K R against slots A B C D E F G H J K M N P R.
inline constexpr std::array<int, kSegmentSlots> SegmentSlotOrder = {0, 1,  2, 3,  4,  5, 6,
                                                                    7, 10, 8, 12, 11, 9, 13};
// Letters of the segment slots, slot 0 to 13.
inline constexpr std::string_view kSlotLetters = "ABCDEFGHJKMNPR";

// ---- the settings record ------------------------------------------------

struct ProjectHeader {
    std::uint8_t modeSet = 3;
    std::uint8_t keyScanSize = 24;
    std::uint8_t driverIc = 1;  // 0 16311, 1 16312, 2 16315, 3 HT1621, 4 HT1622
    std::uint8_t digitCount = 9;
    std::uint8_t segmentSize = 14;
    std::uint8_t fontCount = 9;
    std::uint8_t keyNamesEdited = 0;
    std::uint8_t irSysCode1 = 0;
    std::uint8_t irSysCode2 = 0;
    std::uint8_t crossDirectSet = 0;

    static constexpr std::size_t kImageSize = 20;
    std::array<std::uint8_t, kImageSize> image() const;
    static ProjectHeader fromImage(std::span<const std::uint8_t, kImageSize> image);
    bool operator==(const ProjectHeader&) const = default;
};

// ---- counts -------------------------------------------------------------

// Number of leading records in use (number != 0), at most the capacity.
template <class Record, std::size_t N>
int tableCount(const std::array<Record, N>& table) {
    int n = 0;
    while (n < static_cast<int>(N) && table[static_cast<std::size_t>(n)].number != 0) ++n;
    return n;
}
// The key name table has no number byte: keyType 0 ends it.
int tableCount(const IrKeyNameTable& table);

// Position of the first empty record, which equals the count.
template <class Table>
int firstFree(const Table& table) {
    return tableCount(table);
}

// Position of the first record whose name begins with "SEG_DIGIT_0", searching
// all 80 positions whether in use or not; nullopt when there is none.
std::optional<int> digitBlockPosition(const CharTable& table);

// ---- the project --------------------------------------------------------

class Project {
public:
    // A project with the start-up contents of every table and header field.
    Project();

    ProjectHeader header;
    WheelTable wheelTable{};
    IconTable iconTable{};
    DigitTable digitTable{};
    CharTable char8Table{};
    CharTable char14Table{};
    TextTable textTable{};
    CrossDirectTable crossDirectTable{};
    IrKeyNameTable irKeyNameTable{};
    VfdKeyTable vfdKeyTable{};
    IrKeyTable irKeyTable{};

    // The character table a segment size selects (8 -> Char8Table, else Char14Table).
    CharTable& charTable(int segmentSize) { return segmentSize == 8 ? char8Table : char14Table; }
    const CharTable& charTable(int segmentSize) const {
        return segmentSize == 8 ? char8Table : char14Table;
    }

    bool operator==(const Project& other) const;
};

}  // namespace lumadex
