#include "core/check/design_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "core/board/hex_byte.h"
#include "core/check/reserved_names.h"
#include "core/firmware/character_codes.h"
#include "core/firmware/key_file.h"
#include "core/model/driver_mode_table.h"
#include "core/panel/panel_geometry.h"

namespace lumadex {

namespace {

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string upperCased(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

template <class Table>
const auto& at(const Table& table, int i) {
    return table[static_cast<std::size_t>(i)];
}

class Checker {
public:
    explicit Checker(const Project& p) : p_(p), codes_(p) {}

    std::vector<Finding> run() {
        settings();
        constants();
        icons();
        wheel();
        digits();
        texts();
        crossDirect();
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const Finding& a, const Finding& b) {
                             if (a.place != b.place) return a.place < b.place;
                             return a.position < b.position;
                         });
        return std::move(findings_);
    }

private:
    void add(FindingLevel level, DesignPlace place, int position, std::string name,
             std::string text) {
        findings_.push_back({level, place, position, std::move(name), std::move(text)});
    }
    void error(DesignPlace place, int position, std::string name, std::string text) {
        add(FindingLevel::Error, place, position, std::move(name), std::move(text));
    }
    void warning(DesignPlace place, int position, std::string name, std::string text) {
        add(FindingLevel::Warning, place, position, std::move(name), std::move(text));
    }

    DesignPlace charPlace() const {
        return p_.header.segmentSize == 8 ? DesignPlace::Char8Table : DesignPlace::Char14Table;
    }

    // ---- settings -----------------------------------------------------------

    void settings() {
        const ProjectHeader& h = p_.header;
        if (h.segmentSize != 8 && h.segmentSize != 14)
            error(DesignPlace::Settings, -1, "segmentSize",
                  "The segment size is " + std::to_string(h.segmentSize) +
                      ", for which the firmware has no character table; set it to 8 or 14 on "
                      "the Font page.");
        const int slots = keySlotCount(keyIcTypeForDriver(h.driverIc));
        if (8 * h.keyScanSize < slots)
            error(DesignPlace::Settings, -1, "keyScanSize",
                  "The front-panel key table file lists " + std::to_string(slots) +
                      " key slots but sizes its array 8 x keyScanSize = " +
                      std::to_string(8 * h.keyScanSize) +
                      ", so the compiler refuses it; set "
                      "keyScanSize to at least " +
                      std::to_string((slots + 7) / 8) + ".");
        if (!DriverModeTable::isVfd(h.driverIc) && !DriverModeTable::isLcd(h.driverIc)) {
            warning(DesignPlace::Settings, -1, "driverIc",
                    "The driver IC " + std::to_string(h.driverIc) +
                        " is none the program knows, so the headers define no driver; choose "
                        "one in the panel editor.");
        } else if (!modeKnown()) {
            const std::string mode =
                "The display mode " + PanelGeometry::modeText(h.modeSet) + " is not one of the " +
                std::string(DriverModeTable::driverName(h.driverIc)) + "'s modes";
            warning(DesignPlace::Settings, -1, "modeSet",
                    DriverModeTable::isLcd(h.driverIc)
                        ? mode + ", which has the one mode 0x00; choose it in the panel editor."
                        : mode + ", so MAX_VFD_ADDR is 0; choose a mode in the panel editor.");
        }
        if (h.fontCount != h.digitCount)
            warning(DesignPlace::Settings, -1, "fontCount",
                    "The digit constants are made for " + std::to_string(h.fontCount) +
                        " digit positions but the panel has " + std::to_string(h.digitCount) +
                        "; make the two counts equal.");
        if (codes_.hasTable() && !codes_.digitBlock())
            warning(charPlace(), -1, "SEG_DIGIT_0",
                    "No character is named SEG_DIGIT_0..., so the character codes of texts and "
                    "constants do not match the order of _pbSegUnit; name the first of ten digit "
                    "patterns SEG_DIGIT_0.");
    }

    bool modeKnown() const {
        const ProjectHeader& h = p_.header;
        if (DriverModeTable::isLcd(h.driverIc)) return h.modeSet == 0;
        return DriverModeTable::modePosition(h.driverIc, h.modeSet).has_value();
    }

    // A RAM bit past the bytes the driver and mode drive. Not reported when
    // the mode itself is unknown (that is reported once, above).
    bool outsideActiveBytes(std::uint8_t address) const {
        return modeKnown() &&
               !PanelGeometry::addressEnabled(p_.header.driverIc, p_.header.modeSet, address);
    }
    std::string activeBytesText() const {
        return "the display mode drives RAM addresses 0x00 to " +
               hexByte(static_cast<std::uint8_t>(std::max(
                   0, PanelGeometry::activeByteCount(p_.header.driverIc, p_.header.modeSet) - 1)));
    }

    // ---- constants ----------------------------------------------------------
    // Every #define the firmware sees with a name from the design: the key
    // names (defined by the firmware itself), then "vfd_func.h" in its order.

    struct Define {
        std::string macro;
        std::string value;
        DesignPlace place;
        int position;
        std::string recordName;
    };

    void define(std::string macro, long value, DesignPlace place, int position,
                const std::string& recordName, std::string_view prefix) {
        defines_.push_back({std::move(macro), std::to_string(value), place, position, recordName});
        prefixes_.push_back(prefix);
    }

    void constants() {
        const ProjectHeader& h = p_.header;
        // The firmware defines every key name as "#define NAME CODE"; the
        // key scan list and the key table files print the names of the codes
        // they hold.
        const int keys = tableCount(p_.irKeyNameTable);
        const std::vector<bool> printed = printedKeyNames();
        for (int i = 0; i < keys; ++i) {
            const KeyNameRecord& k = at(p_.irKeyNameTable, i);
            const std::string name = k.nameText();
            if (printed[static_cast<std::size_t>(i)] || isIdentifier(name)) {
                define(name, k.keyCode, DesignPlace::IrKeyNameTable, i, name, "");
                continue;
            }
            // Not printed: only the macro its define makes matters, the
            // identifier the name begins with.
            std::size_t lead = 0;
            while (lead < name.size() && isIdentifier(name.substr(0, lead + 1))) ++lead;
            // After the macro's name the compiler wants a blank (a bracket
            // would start parameters, anything else draws a complaint).
            if (lead == 0 || (lead < name.size() && name[lead] != ' ' && name[lead] != '\t')) {
                error(DesignPlace::IrKeyNameTable, i, name,
                      "The firmware defines every key name as a constant, and this name cannot "
                      "be one; use only letters, digits and underscores, and begin with a letter "
                      "or underscore.");
                continue;
            }
            defines_.push_back({name.substr(0, lead),
                                name.substr(lead) + " " + std::to_string(k.keyCode),
                                DesignPlace::IrKeyNameTable, i, name});
            prefixes_.push_back("");
            warning(DesignPlace::IrKeyNameTable, i, name,
                    "The key name is no C identifier, so the firmware defines " +
                        inQuotes(name.substr(0, lead)) +
                        " instead; use only letters, digits "
                        "and underscores.");
        }
        const int texts = tableCount(p_.textTable);
        for (int m = 0; m < texts; ++m) {
            const TextRecord& t = at(p_.textTable, m);
            define("SEG_MSG_" + upperCased(t.nameText()), t.number - 1L, DesignPlace::TextTable, m,
                   t.nameText(), "SEG_MSG_");
        }
        const int icons = tableCount(p_.iconTable);
        for (int i = 0; i < icons; ++i)
            define("VFD_MODE_" + at(p_.iconTable, i).nameText(), 2L * i, DesignPlace::IconTable, i,
                   at(p_.iconTable, i).nameText(), "VFD_MODE_");
        for (const CharacterEntry& e : codes_.entries())
            if (!e.name.empty()) define(e.name, e.code, charPlace(), e.position, e.name, "");
        for (int i = 0; i < std::min<int>(h.fontCount, static_cast<int>(p_.digitTable.size()));
             ++i) {
            const DigitRecord& d = at(p_.digitTable, i);
            if (d.number == 0) continue;
            const std::string name = d.nameText();
            const long v = d.number - 1L;
            auto special = [&](const char* macro) {
                define(macro, v, DesignPlace::DigitTable, i, name, "");
            };
            if (name == "SEG_TITLE_HIGH") special("VFD_SEG_TITLE");
            if (name == "SEG_CHAP_HIGH") {
                special("VFD_SEG_CHAP");
                special("VFD_SEG_TRACK");
            }
            if (name == "SEG_MIN_HIGH") special("VFD_SEG_MIN");
            if (name == "SEG_SEC_HIGH") special("VFD_SEG_SEC");
            define("VFD_" + name, v, DesignPlace::DigitTable, i, name, "VFD_");
        }
        define("VFD_SEG_MAX", h.digitCount, DesignPlace::Settings, -1, "digitCount", "");

        std::map<std::string, std::size_t> first;
        for (std::size_t i = 0; i < defines_.size(); ++i) {
            const Define& d = defines_[i];
            const std::string_view prefix = prefixes_[i];
            if (!isIdentifier(d.macro)) {
                error(d.place, d.position, d.recordName,
                      prefix.empty()
                          ? "The name is printed as a constant but is no C identifier; use only "
                            "letters, digits and underscores, and begin with a letter or "
                            "underscore."
                          : "The name makes the constant " + inQuotes(d.macro) +
                                ", which is no C identifier; use only letters, digits and "
                                "underscores.");
                continue;
            }
            if (isReservedName(d.macro)) {
                error(d.place, d.position, d.recordName,
                      "The constant " + inQuotes(d.macro) +
                          " is a name the compiler or the firmware files already use; choose "
                          "another name.");
                continue;
            }
            const auto [it, isNew] = first.emplace(d.macro, i);
            if (isNew) continue;
            const Define* earlier = &defines_[it->second];
            if (earlier->value == d.value) continue;
            // The finding goes to a record: VFD_SEG_MAX, which the settings
            // make, is a digit's fault.
            const Define* here = &d;
            if (here->place == DesignPlace::Settings) std::swap(here, earlier);
            error(here->place, here->position, here->recordName,
                  "The constant " + inQuotes(d.macro) + " is already defined as " + earlier->value +
                      " by " +
                      findingPlace({FindingLevel::Error,
                                    earlier->place,
                                    earlier->position,
                                    earlier->recordName,
                                    {}}) +
                      " and here as " + here->value + "; give one of them another name.");
        }
    }

    // Which entries of the key name table the generated files print: the
    // first entry in use for each code of the key scan list and the two key
    // table files.
    std::vector<bool> printedKeyNames() const {
        std::vector<bool> printed(p_.irKeyNameTable.size(), false);
        const int keys = tableCount(p_.irKeyNameTable);
        auto mark = [&](std::uint8_t code) {
            for (int i = 0; i < keys; ++i)
                if (at(p_.irKeyNameTable, i).keyCode == code) {
                    printed[static_cast<std::size_t>(i)] = true;
                    return;
                }
        };
        const int vfdKeys = static_cast<int>(p_.vfdKeyTable.size());
        for (int i = 0; i < p_.header.keyScanSize; ++i)
            mark(i < vfdKeys ? at(p_.vfdKeyTable, i) : kUnassignedKey);
        const int slots = keySlotCount(keyIcTypeForDriver(p_.header.driverIc));
        for (int i = 0; i < std::min(slots, vfdKeys); ++i) mark(at(p_.vfdKeyTable, i));
        for (const std::uint8_t code : p_.irKeyTable) mark(code);
        return printed;
    }

    // ---- tables -------------------------------------------------------------

    void icons() {
        const int n = tableCount(p_.iconTable);
        for (int i = 0; i < n; ++i) {
            const IconRecord& icon = at(p_.iconTable, i);
            if (icon.bitMask == 0)
                warning(DesignPlace::IconTable, i, icon.nameText(),
                        "The icon has no RAM bit, so the firmware cannot light it; bind one on "
                        "the Icon page.");
            else if (outsideActiveBytes(icon.ramAddress))
                warning(DesignPlace::IconTable, i, icon.nameText(),
                        "Its RAM address " + hexByte(icon.ramAddress) +
                            " is past the active "
                            "bytes: " +
                            activeBytesText() + ".");
        }
    }

    void wheel() {
        const int n = tableCount(p_.wheelTable);
        for (int i = 0; i < n; ++i) {
            const WheelRecord& point = at(p_.wheelTable, i);
            if (point.bitMask == 0)
                warning(DesignPlace::WheelTable, i, {},
                        "The wheel point has no RAM bit, so the firmware lights nothing for it; "
                        "bind one on the Wheel page.");
            else if (outsideActiveBytes(point.ramAddress))
                warning(DesignPlace::WheelTable, i, {},
                        "Its RAM address " + hexByte(point.ramAddress) +
                            " is past the active "
                            "bytes: " +
                            activeBytesText() + ".");
        }
    }

    void digits() {
        // Which digit uses each RAM bit first.
        std::map<std::pair<int, int>, int> owner;
        const int n = tableCount(p_.digitTable);
        for (int i = 0; i < n; ++i) {
            const DigitRecord& d = at(p_.digitTable, i);
            bool outside = false;
            // The segments of this digit on bits of an earlier one, by that digit.
            std::map<int, std::string> shared;
            for (int s = 0; s < kSegmentSlots; ++s) {
                const RamPair pair = d.segments[s];
                if (pair.bitMask == 0) continue;
                outside = outside || outsideActiveBytes(pair.ramAddress);
                for (int bit = 0; bit < 8; ++bit) {
                    if ((pair.bitMask & (1 << bit)) == 0) continue;
                    const auto [it, isNew] = owner.emplace(std::pair{pair.ramAddress, bit}, i);
                    if (isNew || it->second == i) continue;
                    std::string& letters = shared[it->second];
                    const char letter = kSlotLetters[static_cast<std::size_t>(s)];
                    if (letters.find(letter) == std::string::npos) letters += letter;
                }
            }
            for (const auto& [other, letters] : shared)
                warning(DesignPlace::DigitTable, i, d.nameText(),
                        std::string(letters.size() == 1 ? "Segment " : "Segments ") +
                            listed(letters) + (letters.size() == 1 ? " lights" : " light") +
                            " RAM bits that digit record " + std::to_string(other + 1) + " " +
                            inQuotes(at(p_.digitTable, other).nameText()) +
                            " uses too; give each segment its own bit.");
            if (outside)
                warning(DesignPlace::DigitTable, i, d.nameText(),
                        "A segment lies past the active bytes: " + activeBytesText() + ".");
        }
    }

    // "A", "A and B", "A, B and C".
    static std::string listed(const std::string& letters) {
        std::string s;
        for (std::size_t k = 0; k < letters.size(); ++k) {
            if (k > 0) s += k + 1 == letters.size() ? " and " : ", ";
            s += letters[k];
        }
        return s;
    }
    static std::string cellList(const std::vector<int>& cells) {
        std::string s = cells.size() == 1 ? "Cell " : "Cells ";
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (k > 0) s += k + 1 == cells.size() ? " and " : ", ";
            s += std::to_string(cells[k]);
        }
        return s;
    }

    void texts() {
        const ProjectHeader& h = p_.header;
        const int n = tableCount(p_.textTable);
        const bool fourteen = h.segmentSize == 14;
        const int used = codes_.hasTable() ? tableCount(codes_.table()) : 0;
        const int cells = std::min<int>(h.digitCount, kTextCells);
        for (int m = 0; m < n; ++m) {
            const TextRecord& t = at(p_.textTable, m);
            int first = -1;
            int last = -1;
            std::vector<int> otherSize;
            std::vector<int> pastTable;
            for (int k = 0; k < cells; ++k) {
                const std::uint8_t v = t.cells[k];
                if (v == 0) continue;
                if (first < 0) first = k;
                last = k;
                if (!codes_.hasTable()) continue;
                if (fourteen ? v < 100 : v >= 100)
                    otherSize.push_back(k);
                else if ((fourteen ? v - 100 : v) >= used)
                    pastTable.push_back(k);
            }
            const std::string name = t.nameText();
            if (!otherSize.empty())
                warning(DesignPlace::TextTable, m, name,
                        cellList(otherSize) +
                            (otherSize.size() == 1 ? (fourteen ? " holds an 8" : " holds a 14")
                                                   : (fourteen ? " hold 8" : " hold 14")) +
                            "-segment character" + (otherSize.size() == 1 ? "" : "s") + " on " +
                            (fourteen ? "a 14" : "an 8") +
                            "-segment panel; choose characters of the panel's table.");
            if (!pastTable.empty())
                warning(DesignPlace::TextTable, m, name,
                        cellList(pastTable) + (pastTable.size() == 1 ? " names" : " name") +
                            " a character past the " + std::to_string(used) +
                            " patterns of the table; choose existing characters.");
            // The codes the firmware gets: cell 0 alone for an empty message.
            const int from = first < 0 ? 0 : first;
            const int to = first < 0 ? 0 : last;
            for (int k = from; k <= to; ++k) {
                const int code = codes_.ofCell(k < kTextCells ? t.cells[k] : 0);
                if (code > 0xFF)
                    error(DesignPlace::TextTable, m, name,
                          "Cell " + std::to_string(k) + " gives the character code " +
                              std::to_string(code) +
                              ", which does not fit the firmware's byte; "
                              "choose a character of the panel's table.");
            }
            if (first >= 16)
                error(DesignPlace::TextTable, m, name,
                      "The message starts at cell " + std::to_string(first) +
                          ", but its head byte holds a first cell up to 15 only; move it to the "
                          "left.");
            if (first >= 0 && last - first + 1 >= 16)
                error(DesignPlace::TextTable, m, name,
                      "The message spans " + std::to_string(last - first + 1) +
                          " cells, but its head byte holds up to 15; shorten it.");
        }
    }

    void crossDirect() {
        const int entries = tableCount(p_.crossDirectTable);
        const int messages = tableCount(p_.textTable);
        for (int i = 0; i < entries; ++i) {
            const CrossDirectRecord& e = at(p_.crossDirectTable, i);
            if (e.messageIndex >= messages)
                warning(DesignPlace::CrossDirectTable, i, {},
                        "The entry belongs to message " + std::to_string(e.messageIndex) +
                            ", which does not exist, so the firmware never uses it; delete it "
                            "or add the message.");
            for (int k = 0; k < std::min<int>(e.pairCount, kCrossPairs); ++k)
                if (outsideActiveBytes(e.pairs[k].ramAddress)) {
                    warning(DesignPlace::CrossDirectTable, i, {},
                            "Its RAM address " + hexByte(e.pairs[k].ramAddress) +
                                " is past the active bytes: " + activeBytesText() + ".");
                    break;
                }
        }
        // The offsets into _pbVfdDirectMsg are bytes; 255 marks a message
        // without data. Only compiled when the header defines the table.
        if (p_.crossDirectTable[0].number == 0 && p_.header.crossDirectSet != 1) return;
        long offset = 0;
        for (int m = 0; m < messages; ++m) {
            for (int i = 0; i < entries; ++i) {
                const CrossDirectRecord& e = at(p_.crossDirectTable, i);
                if (e.messageIndex != m) continue;
                if (offset >= 0xFF)
                    error(DesignPlace::CrossDirectTable, i, {},
                          "Its data would start at byte " + std::to_string(offset) +
                              " of _pbVfdDirectMsg, but the offsets are bytes and 255 means no "
                              "data; use fewer entries or pairs before it.");
                offset += 2L * e.pairCount + 1;
                break;
            }
        }
    }

    const Project& p_;
    const CharacterCodes codes_;
    std::vector<Finding> findings_;
    std::vector<Define> defines_;
    std::vector<std::string_view> prefixes_;
};

}  // namespace

std::vector<Finding> checkDesign(const Project& project) {
    return Checker(project).run();
}

bool hasErrors(const std::vector<Finding>& findings, bool warningsCount) {
    return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
        return warningsCount || f.level == FindingLevel::Error;
    });
}

std::string_view placeName(DesignPlace place) {
    switch (place) {
        case DesignPlace::Settings: return "settings";
        case DesignPlace::IconTable: return "IconTable";
        case DesignPlace::WheelTable: return "WheelTable";
        case DesignPlace::DigitTable: return "DigitTable";
        case DesignPlace::Char8Table: return "Char8Table";
        case DesignPlace::Char14Table: return "Char14Table";
        case DesignPlace::TextTable: return "TextTable";
        case DesignPlace::CrossDirectTable: return "CrossDirectTable";
        case DesignPlace::IrKeyNameTable: return "IrKeyNameTable";
    }
    return {};
}

std::string findingPlace(const Finding& f) {
    std::string s(placeName(f.place));
    if (f.position < 0) return f.name.empty() ? s : s + " " + f.name;
    s += f.place == DesignPlace::IrKeyNameTable ? " entry " : " record ";
    s += std::to_string(f.position + 1);
    if (!f.name.empty()) s += " " + inQuotes(f.name);
    return s;
}

std::string findingLine(const Finding& f) {
    return std::string(f.level == FindingLevel::Error ? "error: " : "warning: ") + findingPlace(f) +
           ": " + f.text;
}

}  // namespace lumadex
