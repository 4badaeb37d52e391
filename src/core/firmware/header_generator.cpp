#include "core/firmware/header_generator.h"

#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/firmware/character_codes.h"
#include "core/firmware/firmware_constants.h"
#include "core/firmware/generated_text.h"
#include "core/firmware/key_names.h"
#include "core/model/driver_mode_table.h"

namespace lumadex {

namespace {

// The driver ICs' display control command: display on, brightest setting.
constexpr unsigned kVfdControl = 0x8F;

// ---- bounded reads --------------------------------------------------------
// The settings record may ask for more rows, cells, slots or keys than the
// tables hold (a damaged or hand-made file); past a table's end everything
// reads as zero, and the key scan table as unassigned keys.

template <class Record, std::size_t N>
const Record& recordAt(const std::array<Record, N>& table, int i) {
    static const Record kEmpty{};
    return i >= 0 && i < static_cast<int>(N) ? table[static_cast<std::size_t>(i)] : kEmpty;
}

std::uint8_t cellAt(const TextRecord& text, int k) {
    return k < kTextCells ? text.cells[k] : 0;
}

// The j-th pair of a row of the segment table: the segment that bit j of a
// character pattern lights.
RamPair segmentPair(const DigitRecord& digit, int j) {
    return j < kSegmentSlots ? digit.segments[SegmentSlotOrder[static_cast<std::size_t>(j)]]
                             : RamPair{0, 0};
}

RamPair crossPair(const CrossDirectRecord& entry, int k) {
    return k < kCrossPairs ? entry.pairs[k] : RamPair{0, 0};
}

std::uint8_t scanKeyAt(const VfdKeyTable& keys, int i) {
    return i < static_cast<int>(keys.size()) ? keys[static_cast<std::size_t>(i)] : kUnassignedKey;
}

void sectionHeader(GeneratedText& out, std::string_view title) {
    out << "\n//  The following data is for " << title << ".\n";
}

// An array the design leaves without any element gets one 0xff, since the
// 8051 compiler refuses an empty initializer; the firmware never reads it, as
// the counts beside it are 0.
void placeholderIfEmpty(GeneratedText& out, bool empty) {
    if (empty) out << "\n   0xff,";
}

bool definesDirectCross(const Project& p) {
    return p.crossDirectTable[0].number != 0 || p.header.crossDirectSet == 1;
}

// A RAM bit of a table; an unassigned bit (mask 0) is printed as 0xff,0xff,
// which the firmware skips.
void printBitOrNone(GeneratedText& out, RamPair pair) {
    if (pair.bitMask == 0) {
        out << "0xff,0xff,";
    } else {
        out.byte(pair.ramAddress).byte(pair.bitMask);
    }
}

// ---- vfd_cus.h: settings ------------------------------------------------

void driverDefine(GeneratedText& out, int driverIc) {
    switch (driverIc) {
        case kDriver16311: out << " #define VFD_16311\n"; break;
        case kDriver16312: out << " #define VFD_16312\n"; break;
        case kDriver16315: out << " #define VFD_16315\n"; break;
        case kDriverHT1621: out << " #define LCD_HT1621\n"; break;
        case kDriverHT1622: out << " #define LCD_HT1622\n"; break;
        default: break;
    }
}

// The highest RAM address of the project's display mode; 0 when the mode is
// not one of the driver's (inconsistent settings from a file).
int maxVfdAddress(const ProjectHeader& h) {
    if (h.driverIc == kDriverHT1621) return 32;
    if (h.driverIc == kDriverHT1622) return 64;
    return DriverModeTable::maxRamAddress(h.driverIc, h.modeSet).value_or(0);
}

void testAddressDefines(GeneratedText& out, int driverIc) {
    out << "#ifdef VFD_16311\n";
    if (driverIc == kDriverHT1621) {
        out << "   #define TEST_MAX_VFD_ADDR         48\n";
    } else if (driverIc == kDriverHT1622) {
        out << "   #define TEST_MAX_VFD_ADDR         64\n";
    } else {
        out << "   #define TEST_MAX_VFD_ADDR          48\n";
    }
    out << "#else\n";
    if (driverIc == kDriverHT1621) {
        out << "   #define TEST_MAX_VFD_ADDR          32\n";
    } else if (driverIc == kDriverHT1622) {
        out << "   #define TEST_MAX_VFD_ADDR          64\n";
    } else {
        out << "   #define TEST_MAX_VFD_ADDR          22\n";
    }
    out << "#endif\n\n";
}

void maxAddressDefines(GeneratedText& out, const ProjectHeader& h) {
    out << "#ifdef TEST_VFD\n";
    if (h.driverIc == kDriverHT1621) {
        out << "   #define MAX_VFD_ADDR          32\n";
    } else if (h.driverIc == kDriverHT1622) {
        out << "   #define MAX_VFD_ADDR          64\n";
    } else {
        out << "   #define MAX_VFD_ADDR          48\n";
    }
    out << "#else\n";
    out << "   #define MAX_VFD_ADDR      ";
    out.dec(maxVfdAddress(h)) << "\n";
    out << "#endif\n\n";
}

void settingsSection(GeneratedText& out, const Project& p) {
    const ProjectHeader& h = p.header;
    sectionHeader(out, "vfd mode");
    out << "#ifndef _VFD_CUS_H_\n#define _VFD_CUS_H_\n#ifdef VFD_SUPPORT\n\n";
    out << "#ifdef TEST_VFD\n   #define VFD_16311\n#else\n";
    driverDefine(out, h.driverIc);
    out << "#endif\n\n//#define VFD_LED\n";
    out << "#define MAX_SEG_SEQ_NUM    ";
    out.dec(h.digitCount) << "\n";
    out << "#define VFD_CONTROL    ";
    out.hex(kVfdControl) << "\n";
    out << "#define MAX_DISC_NUM    ";
    out.dec(tableCount(p.wheelTable)) << "\n";
    out << "#define SEG_SIZE    ";
    out.dec(h.segmentSize) << "\n";
    out << "#ifdef TEST_VFD\n   xdata BYTE _bCon_Key_flag  = 0;\n   xdata BYTE MODESET = ";
    out.hex(h.modeSet) << ";\n#else\n#define MODESET    ";
    out.dec(h.modeSet) << "\n#endif\n\n";
    testAddressDefines(out, h.driverIc);
    maxAddressDefines(out, h);
    if (definesDirectCross(p)) out << "#define DIRECT_CROSS_TABLE";
}

// ---- vfd_cus.h: data tables -----------------------------------------------

void iconSection(GeneratedText& out, const Project& p) {
    sectionHeader(out, "icon table");
    out << "code BYTE _pbVfdMode[] = {";
    const int n = tableCount(p.iconTable);
    for (int i = 0; i < n; ++i) {
        if (i % 5 == 0) out << "\n  ";
        const IconRecord& icon = p.iconTable[static_cast<std::size_t>(i)];
        printBitOrNone(out, {icon.ramAddress, icon.bitMask});
    }
    placeholderIfEmpty(out, n == 0);
    out << "\n};\n";
}

void wheelSection(GeneratedText& out, const Project& p) {
    sectionHeader(out, "wheel table");
    const int n = tableCount(p.wheelTable);
    out << "#define MAX_WHEEL_NUM  ";
    out.dec(n) << "\n";
    if (n == 0) {
        // The firmware needs one entry; 0xff,0xff is "no point".
        out << "code BYTE _pbVfdDisc[] = {\n   0xff,0xff\n};\n";
        return;
    }
    out << "code BYTE _pbVfdDisc[] = {";
    for (int i = 0; i < n; ++i) {
        if (i % 5 == 0) out << "\n  ";
        const WheelRecord& point = p.wheelTable[static_cast<std::size_t>(i)];
        out.byte(point.ramAddress).byte(point.bitMask);
    }
    out << "\n};\n";
}

void segmentSection(GeneratedText& out, const Project& p) {
    const ProjectHeader& h = p.header;
    sectionHeader(out, "Font Segment table");
    if (h.digitCount == 0) {
        // One unassigned row, so the array has a size.
        out << "code BYTE _pbVfdSeg[1][";
        out.dec(2 * h.segmentSize) << "] = {\n {";
        for (int j = 0; j < h.segmentSize; ++j) out << "0xff,0xff,";
        out << "},\n};\n";
        return;
    }
    out << "code BYTE _pbVfdSeg[";
    out.dec(h.digitCount) << "][";
    out.dec(2 * h.segmentSize) << "] = {\n";
    for (int i = 0; i < h.digitCount; ++i) {
        const DigitRecord& digit = recordAt(p.digitTable, i);
        out << " {";
        for (int j = 0; j < h.segmentSize; ++j) printBitOrNone(out, segmentPair(digit, j));
        out << "},\n";
    }
    out << "};\n";
}

// The names N for which a line of the text begins with "#define VFD_" + N
// and a blank: the constants "VFD_" + N the text defines.
void collectVfdConstants(std::string_view text, std::unordered_set<std::string>& names) {
    constexpr std::string_view kStart = "#define VFD_";
    for (std::size_t at = 0; at < text.size();) {
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        if (line.starts_with(kStart)) {
            const std::string_view rest = line.substr(kStart.size());
            for (std::size_t blank = rest.find(' '); blank != std::string_view::npos;
                 blank = rest.find(' ', blank + 1))
                names.emplace(rest.substr(0, blank));
        }
        at = end + 1;
    }
}

// A digit position is named by its constant "VFD_" + name when one of the two
// headers defines it; otherwise by its row number, so the array never names
// a constant the firmware does not have.
void sequenceSection(GeneratedText& out, const Project& p, std::string_view funcText) {
    std::unordered_set<std::string> defined;
    collectVfdConstants(funcText, defined);
    collectVfdConstants(out.text(), defined);
    sectionHeader(out, "Font Sequence");
    out << "code BYTE _pbSegSequence[]= {";
    for (int i = 0; i < p.header.digitCount; ++i) {
        if (i % 5 == 0) out << "\n  ";
        const std::string name = recordAt(p.digitTable, i).nameText();
        if (defined.contains(name))
            out << "VFD_" << name << ",";
        else
            out.dec(i) << ",";
    }
    placeholderIfEmpty(out, p.header.digitCount == 0);
    out << "\n};\n";
}

// The cells of a message that the firmware stores: from the first to the last
// non-empty one among the panel's digit positions. Empty when all are 0.
struct MessageExtent {
    int first = -1;
    int last = -1;

    bool empty() const { return first < 0; }
    int cellCount() const { return empty() ? 1 : last - first + 1; }
    // Bytes in _pbVfdMsg: the head byte and one code per cell.
    int encodedSize() const { return 1 + cellCount(); }
};

MessageExtent extentOf(const TextRecord& text, int digitCount) {
    MessageExtent e;
    for (int k = 0; k < digitCount; ++k) {
        if (cellAt(text, k) == 0) continue;
        if (e.first < 0) e.first = k;
        e.last = k;
    }
    return e;
}

void encodeMessage(GeneratedText& out, const TextRecord& text, int digitCount,
                   const CharacterCodes& codes) {
    const MessageExtent e = extentOf(text, digitCount);
    if (e.empty()) {
        out.byte(0x1).byte(static_cast<unsigned>(codes.ofCell(cellAt(text, 0))));
        return;
    }
    // Low nibble: the number of cells; high nibble: the first cell.
    const unsigned head = (static_cast<unsigned>(e.cellCount()) & 0x0F) |
                          ((static_cast<unsigned>(e.first) * 16) & 0xF0);
    out.byte(head);
    for (int k = e.first; k <= e.last; ++k)
        out.byte(static_cast<unsigned>(codes.ofCell(cellAt(text, k))));
}

void textSection(GeneratedText& out, const Project& p, const CharacterCodes& codes) {
    sectionHeader(out, "Text table");
    out << "code BYTE _pbVfdMsg[] = {";
    const int n = tableCount(p.textTable);
    for (int m = 0; m < n; ++m) {
        out << "\n  ";
        encodeMessage(out, p.textTable[static_cast<std::size_t>(m)], p.header.digitCount, codes);
    }
    placeholderIfEmpty(out, n == 0);
    out << "\n};\n";
}

void textAddressSection(GeneratedText& out, const Project& p) {
    sectionHeader(out, "Text start address table");
    out << "code WORD _pwMsgTable[] = {";
    const int n = tableCount(p.textTable);
    long offset = 0;
    for (int m = 0; m < n; ++m) {
        if (m % 8 == 0) out << "\n  ";
        out.dec(offset) << ", ";
        offset +=
            extentOf(p.textTable[static_cast<std::size_t>(m)], p.header.digitCount).encodedSize();
    }
    placeholderIfEmpty(out, n == 0);
    out << "\n};\n";
}

const CrossDirectRecord* crossEntryOf(const CrossDirectTable& table, int message) {
    const int n = tableCount(table);
    for (int i = 0; i < n; ++i)
        if (table[static_cast<std::size_t>(i)].messageIndex == message)
            return &table[static_cast<std::size_t>(i)];
    return nullptr;
}

void crossDirectSection(GeneratedText& out, const Project& p) {
    sectionHeader(out, "DIRECT_CROSS_TABLE");
    out << "#ifdef DIRECT_CROSS_TABLE\n";
    out << "code BYTE _pbMsgDirectTable[] = {";
    std::vector<const CrossDirectRecord*> matched;
    long offset = 0;
    const int n = tableCount(p.textTable);
    for (int m = 0; m < n; ++m) {
        if (m % 8 == 0) out << "\n  ";
        const CrossDirectRecord* entry = crossEntryOf(p.crossDirectTable, m);
        if (entry == nullptr) {
            out << "0xff,";
            continue;
        }
        matched.push_back(entry);
        out.dec(offset) << ",";
        offset += 2L * entry->pairCount + 1;
    }
    // Only compiled when the header defines DIRECT_CROSS_TABLE; otherwise the
    // text stays as it always was.
    const bool compiled = definesDirectCross(p);
    placeholderIfEmpty(out, compiled && n == 0);
    out << "\n};\n";
    out << "code BYTE _pbVfdDirectMsg[] = {";
    for (std::size_t i = 0; i < matched.size(); ++i) {
        if (i % 8 == 0) out << " \n";
        out << " ";
        out.byte(matched[i]->pairCount);
        for (int k = 0; k < matched[i]->pairCount; ++k) {
            const RamPair pair = crossPair(*matched[i], k);
            out.byte(pair.ramAddress).byte(pair.bitMask);
        }
        out << "\n";
    }
    placeholderIfEmpty(out, compiled && matched.empty());
    out << "\n};\n";
    out << "#endif\n\n";
}

// One byte of every pattern of the character table, in character-code order:
// the digit block first, then the other records in table order. Line breaks
// follow the record positions, as the firmware's own tables always had them.
// Returns whether it printed any entry.
bool patternEntries(GeneratedText& out, const CharacterCodes& codes, bool highByte) {
    const CharTable& table = codes.table();
    const std::vector<CharacterEntry> entries = codes.entries();
    for (const CharacterEntry& e : entries) {
        if (e.lineIndex % 5 == 0) out << "\n  ";
        const CharRecord& r = recordAt(table, e.position);
        const bool printed = e.inDigitBlock || r.number != 0;
        out.byte(printed ? static_cast<unsigned>(highByte ? r.patternBytes[1] : r.patternBytes[0])
                         : 0u);
    }
    return !entries.empty();
}

void characterSection(GeneratedText& out, const CharacterCodes& codes, int segmentSize) {
    sectionHeader(out, "Character table");
    if (!codes.hasTable()) return;
    if (segmentSize == 8) {
        out << "code BYTE _pbSegUnit[] = {\n";
        placeholderIfEmpty(out, !patternEntries(out, codes, false));
        out << "\n};\n";
        return;
    }
    out << "code BYTE _pbSegUnit[] = {";
    placeholderIfEmpty(out, !patternEntries(out, codes, false));
    out << "\n};\n\n";
    out << "code BYTE _pbSegUnitHi[] = {";
    placeholderIfEmpty(out, !patternEntries(out, codes, true));
    out << "\n};\n\n";
}

void keyScanSection(GeneratedText& out, const Project& p) {
    sectionHeader(out, "Vfd Key ");
    out << "code BYTE _pbVfdKeyScan[] = {";
    for (int i = 0; i < p.header.keyScanSize; ++i) {
        if (i % 8 == 0) out << "\n  ";
        out << " " << keyNameOf(p.irKeyNameTable, scanKeyAt(p.vfdKeyTable, i)) << ",";
    }
    placeholderIfEmpty(out, p.header.keyScanSize == 0);
    out << "\n};\n";
}

// ---- vfd_func.h -------------------------------------------------------------

std::string_view sectionTitle(ConstantSection section) {
    switch (section) {
        case ConstantSection::Texts: return "Text index ";
        case ConstantSection::Icons: return "Icon index table";
        case ConstantSection::Characters: return "Character index table";
        case ConstantSection::Digits: return "Font index table";
    }
    return {};
}

// Each section's header, also over a section without constants.
GeneratedText funcText(const Project& project) {
    GeneratedText out;
    out.reserve(16 * 1024);
    const std::vector<FirmwareConstant> constants = firmwareConstants(project);
    auto next = constants.begin();
    for (const ConstantSection section : {ConstantSection::Texts, ConstantSection::Icons,
                                          ConstantSection::Characters, ConstantSection::Digits}) {
        sectionHeader(out, sectionTitle(section));
        for (; next != constants.end() && next->section == section; ++next) {
            out << "#define " << next->name << (next->fixedName ? "  " : "    ");
            out.dec(next->value) << "\n";
            if (next->emptyLineAfter) out << "\n";
        }
    }
    return out;
}

// "vfd_cus.h"; the digit order names a position by its constant only when
// the run's "vfd_func.h" (given as text with "\n" line ends) or "vfd_cus.h"
// defines it.
GeneratedText cusText(const Project& project, std::string_view func) {
    const CharacterCodes codes(project);
    GeneratedText out;
    out.reserve(32 * 1024);
    settingsSection(out, project);
    iconSection(out, project);
    wheelSection(out, project);
    segmentSection(out, project);
    sequenceSection(out, project, func);
    textSection(out, project, codes);
    textAddressSection(out, project);
    crossDirectSection(out, project);
    characterSection(out, codes, project.header.segmentSize);
    keyScanSection(out, project);
    out << "\n#endif\n#endif";
    return out;
}

}  // namespace

std::string HeaderGenerator::vfdCus(const Project& project) {
    return cusText(project, funcText(project).text()).bytes();
}

std::string HeaderGenerator::vfdFunc(const Project& project) {
    return funcText(project).bytes();
}

GeneratedHeaders HeaderGenerator::generate(const Project& project) {
    const GeneratedText func = funcText(project);
    GeneratedHeaders headers;
    headers.vfdCus = cusText(project, func.text()).bytes();
    headers.vfdFunc = func.bytes();
    return headers;
}

}  // namespace lumadex
