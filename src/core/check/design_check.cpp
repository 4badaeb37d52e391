/*
 * Checks a project for faults that stop or weaken the generated firmware and returns them as
 * findings. A Checker runs its passes in a fixed order (settings, constants, icons, wheel, digits,
 * texts, cross-direct entries), each appending errors or warnings through add, then sorts them by
 * level, place and position. The constants pass gathers every #define the firmware will see, key
 * names first and then the generated constants, and tests them for bad identifiers, reserved names
 * and clashing values. The free functions at the end test findings for errors and format them as
 * text.
 */
#include "core/check/design_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "core/board/hex_byte.h"
#include "core/check/reserved_names.h"
#include "core/firmware/character_codes.h"
#include "core/firmware/firmware_constants.h"
#include "core/firmware/key_file.h"
#include "core/model/driver_mode_table.h"
#include "core/panel/grid_cell.h"
#include "core/panel/panel_geometry.h"

namespace lumadex {

namespace {

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Indexes a table with an int cast to size_t; callers keep i within the table.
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
        // Errors first: they are what stops the firmware build.
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const Finding& a, const Finding& b) {
                             // Ties on level, place and position keep the order the passes made
                             // them, as the sort is stable: a digit's shared-bit warning stays
                             // before its undriven-segment warning.
                             if (a.level != b.level) return a.level < b.level;
                             if (a.place != b.place) return a.place < b.place;
                             return a.position < b.position;
                         });
        // findings_ is moved out; checkDesign builds a fresh Checker for each call.
        return std::move(findings_);
    }

private:
    void add(FindingLevel level, DesignPlace place, int position, std::string name,
             std::string text, std::vector<int> slots = {}) {
        findings_.push_back(
            {level, place, position, std::move(name), std::move(text), std::move(slots)});
    }
    void error(DesignPlace place, int position, std::string name, std::string text) {
        add(FindingLevel::Error, place, position, std::move(name), std::move(text));
    }
    void warning(DesignPlace place, int position, std::string name, std::string text,
                 std::vector<int> slots = {}) {
        add(FindingLevel::Warning, place, position, std::move(name), std::move(text),
            std::move(slots));
    }

    // Any segment size but 8, valid or not, files character findings under the 14-segment table.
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
        // The slot count comes from the key IC type of the driver; the key table array holds 8 per
        // keyScanSize.
        const int slots = keySlotCount(keyIcTypeForDriver(h.driverIc));
        // Example: 20 slots with keyScanSize 2 gives 16 < 20, an error asking for at least (20 +
        // 7) / 8 = 3.
        if (8 * h.keyScanSize < slots)
            error(DesignPlace::Settings, -1, "keyScanSize",
                  "The front-panel key table file lists " + std::to_string(slots) +
                      " key slots but sizes its array 8 x keyScanSize = " +
                      std::to_string(8 * h.keyScanSize) +
                      ", so the compiler refuses it; set "
                      "keyScanSize to at least " +
                      std::to_string((slots + 7) / 8) + ".");
        // An unknown driver is reported instead of the mode, which can only be judged against a
        // known driver.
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
        // Only a warning: digitCount, not fontCount, decides which positions the later passes look
        // at.
        if (h.fontCount != h.digitCount)
            warning(DesignPlace::Settings, -1, "fontCount",
                    "The digit constants are made for " + std::to_string(h.fontCount) +
                        " digit positions but the panel has " + std::to_string(h.digitCount) +
                        "; make the two counts equal.");
        // Only when a character table exists; without one the segment size error above already
        // stands.
        if (codes_.hasTable() && !codes_.digitBlock())
            warning(charPlace(), -1, "SEG_DIGIT_0",
                    "No character is named SEG_DIGIT_0..., so the character codes of texts and "
                    "constants do not match the order of _pbSegUnit; name the first of ten digit "
                    "patterns SEG_DIGIT_0.");
    }

    // LCD drivers accept only mode 0; other drivers accept a mode their table gives a position
    // for.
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
        return "the display mode drives RAM addresses 0x00 to " + lastActiveAddress();
    }
    // The active byte count less one, floored at 0: 16 active bytes give "0x0F", none gives
    // "0x00".
    std::string lastActiveAddress() const {
        return hexByte(static_cast<std::uint8_t>(std::max(
            0, PanelGeometry::activeByteCount(p_.header.driverIc, p_.header.modeSet) - 1)));
    }

    // Whether the driver and mode drive every bit of a pair: its address
    // among the active bytes and each bit in a column the driver uses (the
    // LCD drivers use only the low four). Taken as driven when the mode
    // itself is unknown, which is reported once, above.
    bool driven(RamPair pair) const {
        if (!modeKnown()) return true;
        // Each set bit of the mask is looked up as a grid cell, bit 0x80 >> column, so 0x80 is
        // column 0 and 0x40 column 1.
        for (int column = 0; column < kGridColumns; ++column) {
            if ((pair.bitMask & (0x80 >> column)) == 0) continue;
            if (!PanelGeometry::cellEnabled(p_.header.driverIc, p_.header.modeSet,
                                            GridCell::number(pair.ramAddress, column)))
                return false;
        }
        return true;
    }
    // What the display drives, for a finding about a bit it does not.
    std::string drivenText() const {
        const ProjectHeader& h = p_.header;
        const std::string driver(DriverModeTable::driverName(h.driverIc));
        // LCD drivers are described by the low four bit columns, VFD drivers by display mode and
        // address range.
        if (DriverModeTable::isLcd(h.driverIc))
            return "the " + driver + " drives bits 0x08 to 0x01 of RAM addresses 0x00 to " +
                   lastActiveAddress();
        return "the " + driver + " in display mode " + PanelGeometry::modeText(h.modeSet) +
               " drives RAM addresses 0x00 to " + lastActiveAddress();
    }

    // ---- what the firmware lights ---------------------------------------------

    // The digit positions the firmware has: rows of _pbVfdSeg.
    int positionsInUse() const {
        // The count is capped by the digit table's size as well as by digitCount, so every
        // position indexes a row.
        return std::min<int>(p_.header.digitCount, static_cast<int>(p_.digitTable.size()));
    }
    // The segment slots of the panel, in slot order: A to H for 8 segments,
    // all 14 otherwise (those a row of _pbVfdSeg holds).
    std::vector<int> panelSlots() const {
        // Takes the first segmentSize entries of SegmentSlotOrder, at most kSegmentSlots, sorted
        // so findings list slots in slot order.
        std::vector<int> slots;
        for (int j = 0; j < std::min<int>(p_.header.segmentSize, kSegmentSlots); ++j)
            slots.push_back(SegmentSlotOrder[static_cast<std::size_t>(j)]);
        std::sort(slots.begin(), slots.end());
        return slots;
    }
    // Same address and at least one mask bit in common: masks 0x03 and 0x02 overlap, 0x01 and 0x02
    // do not.
    static bool sameBit(RamPair a, RamPair b) {
        return a.ramAddress == b.ramAddress && (a.bitMask & b.bitMask) != 0;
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

    // The value is kept as decimal text, and the source's prefix goes to prefixes_ at the same
    // index.
    void define(std::string macro, long value, DesignPlace place, int position,
                const std::string& recordName, std::string_view prefix) {
        defines_.push_back({std::move(macro), std::to_string(value), place, position, recordName});
        prefixes_.push_back(prefix);
    }

    void constants() {
        // The firmware defines every key name as "#define NAME CODE"; the
        // key scan list and the key table files print the names of the codes
        // they hold.
        const int keys = tableCount(p_.irKeyNameTable);
        const std::vector<bool> printed = printedKeyNames();
        for (int i = 0; i < keys; ++i) {
            const KeyNameRecord& k = at(p_.irKeyNameTable, i);
            const std::string name = k.nameText();
            // Printed names are defined as given; the identifier test on them comes in the second
            // loop.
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
                // Example: "9KEY" has no identifier start, and "KEY(2)" puts a bracket after
                // "KEY"; both are errors.
                error(DesignPlace::IrKeyNameTable, i, name,
                      "The firmware defines every key name as a constant, and this name cannot "
                      "be one; use only letters, digits and underscores, and begin with a letter "
                      "or underscore.");
                continue;
            }
            // For the unprinted "KEY UP" with code 5, the macro is "KEY" and its value " UP 5",
            // the text that follows the macro's name.
            defines_.push_back({name.substr(0, lead),
                                name.substr(lead) + " " + std::to_string(k.keyCode),
                                DesignPlace::IrKeyNameTable, i, name});
            // An empty prefix selects the first of the two identifier error texts below.
            prefixes_.push_back("");
            // Only a warning: the define still compiles, under the shorter macro name.
            warning(DesignPlace::IrKeyNameTable, i, name,
                    "The key name is no C identifier, so the firmware defines " +
                        inQuotes(name.substr(0, lead)) +
                        " instead; use only letters, digits "
                        "and underscores.");
        }
        // Then "vfd_func.h", exactly as the generator makes it.
        for (const FirmwareConstant& c : firmwareConstants(p_))
            define(c.name, c.value, c.place, c.position, c.recordName, c.prefix);

        // first maps each macro to the index of its first define; a later one with the same value
        // passes, one with another value is an error.
        std::map<std::string, std::size_t> first;
        for (std::size_t i = 0; i < defines_.size(); ++i) {
            const Define& d = defines_[i];
            const std::string_view prefix = prefixes_[i];
            // The continue lines keep each define to at most one of the three errors.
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
            // Values compare as their text, so an identical redefinition passes and " UP 5"
            // differs from "5".
            if (earlier->value == d.value) continue;
            // The finding goes to a record: VFD_SEG_MAX, which the settings
            // make, is a digit's fault.
            const Define* here = &d;
            // When the later define comes from the settings, the finding is filed under the
            // earlier record, and the settings are named as the other side.
            if (here->place == DesignPlace::Settings) std::swap(here, earlier);
            // A temporary Finding describes the earlier define, so it is named in the same words
            // as any finding's place.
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
        // mark flags only the first in-use entry with the code; later entries with that code stay
        // unprinted.
        auto mark = [&](std::uint8_t code) {
            for (int i = 0; i < keys; ++i)
                if (at(p_.irKeyNameTable, i).keyCode == code) {
                    printed[static_cast<std::size_t>(i)] = true;
                    return;
                }
        };
        const int vfdKeys = static_cast<int>(p_.vfdKeyTable.size());
        // Every key scan slot is printed, those past the vfd key table as kUnassignedKey, so that
        // code's name counts as printed too.
        for (int i = 0; i < p_.header.keyScanSize; ++i)
            mark(i < vfdKeys ? at(p_.vfdKeyTable, i) : kUnassignedKey);
        const int slots = keySlotCount(keyIcTypeForDriver(p_.header.driverIc));
        // The panel key table file prints the first slots entries of the vfd key table, and the IR
        // key table file all its codes.
        for (int i = 0; i < std::min(slots, vfdKeys); ++i) mark(at(p_.vfdKeyTable, i));
        for (const std::uint8_t code : p_.irKeyTable) mark(code);
        return printed;
    }

    // ---- tables -------------------------------------------------------------

    void icons() {
        const int n = tableCount(p_.iconTable);
        for (int i = 0; i < n; ++i) {
            const IconRecord& icon = at(p_.iconTable, i);
            // An icon without a bit gets only this warning; the driven and sharing tests need a
            // bit.
            if (icon.bitMask == 0)
                warning(DesignPlace::IconTable, i, icon.nameText(),
                        "The icon has no RAM bit, so the firmware cannot light it; bind one on "
                        "the Icon page.");
            else if (!driven({icon.ramAddress, icon.bitMask}))
                warning(DesignPlace::IconTable, i, icon.nameText(),
                        "Its RAM bit " + GridCell::ramBitText({icon.ramAddress, icon.bitMask}) +
                            " is not driven by the display, so the icon never lights: " +
                            drivenText() + "; bind a driven bit on the Icon page.");
            // Sharing is tested even for undriven bits, so one icon can get both warnings.
            if (icon.bitMask != 0) sharedIconBit(i);
        }
    }

    // An icon on a bit that a digit segment or an earlier icon lights too:
    // whenever the firmware lights one, the other lights with it.
    void sharedIconBit(int i) {
        const IconRecord& icon = at(p_.iconTable, i);
        const RamPair bit{icon.ramAddress, icon.bitMask};
        std::vector<std::string> others;
        const std::vector<int> slots = panelSlots();
        // others.empty() ends the digit search at the first matching segment, so at most one digit
        // and one earlier icon are named.
        for (int d = 0; d < positionsInUse() && others.empty(); ++d)
            for (const int s : slots)
                if (sameBit(at(p_.digitTable, d).segments[s], bit)) {
                    others.push_back(std::string("segment ") +
                                     kSlotLetters[static_cast<std::size_t>(s)] +
                                     " of digit record " + std::to_string(d + 1) + " " +
                                     inQuotes(at(p_.digitTable, d).nameText()));
                    break;
                }
        // Only earlier icons are searched, so two icons on one bit are reported once, on the later
        // icon.
        for (int j = 0; j < i; ++j) {
            const IconRecord& other = at(p_.iconTable, j);
            if (sameBit({other.ramAddress, other.bitMask}, bit)) {
                others.push_back("icon record " + std::to_string(j + 1) + " " +
                                 inQuotes(other.nameText()));
                break;
            }
        }
        if (others.empty()) return;
        // With a digit and an icon both found, the text names the segment first and then the icon,
        // joined by " and ".
        warning(DesignPlace::IconTable, i, icon.nameText(),
                "Its RAM bit " + GridCell::ramBitText(bit) + " is also " + others.front() +
                    (others.size() > 1 ? " and " + others.back() : std::string()) +
                    ", so each lights with the other; give the icon a bit of its own on the "
                    "Icon page.");
    }

    void wheel() {
        const int n = tableCount(p_.wheelTable);
        for (int i = 0; i < n; ++i) {
            const WheelRecord& point = at(p_.wheelTable, i);
            // Wheel points have no name, so their findings carry an empty one and are told apart
            // by position.
            if (point.bitMask == 0)
                warning(DesignPlace::WheelTable, i, {},
                        "The wheel point has no RAM bit, so the firmware lights nothing for it; "
                        "bind one on the Wheel page.");
            else if (!driven({point.ramAddress, point.bitMask}))
                warning(DesignPlace::WheelTable, i, {},
                        "Its RAM bit " + GridCell::ramBitText({point.ramAddress, point.bitMask}) +
                            " is not driven by the display, so the wheel point never lights: " +
                            drivenText() + "; bind a driven bit on the Wheel page.");
        }
    }

    void digits() {
        // Which digit uses each RAM bit first.
        std::map<std::pair<int, int>, int> owner;
        const int n = tableCount(p_.digitTable);
        for (int i = 0; i < n; ++i) {
            const DigitRecord& d = at(p_.digitTable, i);
            // The segments of this digit on bits of an earlier one, by that digit.
            std::map<int, std::string> shared;
            for (int s = 0; s < kSegmentSlots; ++s) {
                const RamPair pair = d.segments[s];
                if (pair.bitMask == 0) continue;
                for (int bit = 0; bit < 8; ++bit) {
                    if ((pair.bitMask & (1 << bit)) == 0) continue;
                    const auto [it, isNew] = owner.emplace(std::pair{pair.ramAddress, bit}, i);
                    // The first digit to use a bit owns it; a digit reusing its own bit, as with
                    // two of its segments on one bit, is no finding here.
                    if (isNew || it->second == i) continue;
                    // Letters are gathered per earlier digit, each once, so one warning names all
                    // segments shared with that digit.
                    std::string& letters = shared[it->second];
                    const char letter = kSlotLetters[static_cast<std::size_t>(s)];
                    if (letters.find(letter) == std::string::npos) letters += letter;
                }
            }
            // The map orders the warnings by the other digit's index; slotsOf gives the slots the
            // finding marks.
            for (const auto& [other, letters] : shared)
                warning(DesignPlace::DigitTable, i, d.nameText(),
                        std::string(letters.size() == 1 ? "Segment " : "Segments ") +
                            listed(letters) + (letters.size() == 1 ? " lights" : " light") +
                            " RAM bits that digit record " + std::to_string(other + 1) + " " +
                            inQuotes(at(p_.digitTable, other).nameText()) +
                            " uses too; give each segment its own bit.",
                        slotsOf(letters));
        }
        // positions runs after the sharing pass, so a record's sharing warnings come before its
        // undriven-segment warnings.
        positions();
    }

    // The rows of _pbVfdSeg, one per digit position of the panel, hold the
    // panel's segment slots of the digit record at the same position (in use
    // or not): a segment on a bit the display does not drive never lights,
    // and a position without any bit shows nothing at all.
    void positions() {
        if (!codes_.hasTable()) return;  // no segment size the firmware knows, reported above
        const int records = tableCount(p_.digitTable);
        const std::vector<int> slots = panelSlots();
        // Rows run to positionsInUse, which the table's size caps, so each i indexes the table;
        // rows from tableCount on are read for their segments but carry no name.
        for (int i = 0; i < positionsInUse(); ++i) {
            const DigitRecord& d = at(p_.digitTable, i);
            const std::string name = i < records ? d.nameText() : std::string();
            std::string dead;
            bool anyBit = false;
            for (const int s : slots) {
                const RamPair pair = d.segments[s];
                if (pair.bitMask == 0) continue;
                anyBit = true;
                // Each undriven slot adds its letter once, in slot order, as panelSlots is sorted.
                if (!driven(pair)) dead += kSlotLetters[static_cast<std::size_t>(s)];
            }
            if (!dead.empty()) {
                const bool one = dead.size() == 1;
                warning(DesignPlace::DigitTable, i, name,
                        std::string(one ? "Segment " : "Segments ") + listed(dead) +
                            (one ? " lies on a RAM bit" : " lie on RAM bits") +
                            " the display does not drive, so " +
                            (one ? "it never lights" : "they never light") + ": " + drivenText() +
                            "; bind " + (one ? "a driven bit" : "driven bits") +
                            " on the Font page.",
                        slotsOf(dead));
            }
            // Only a position with no bound segment at all reaches the two warnings below.
            if (anyBit) continue;
            if (i < records)
                warning(DesignPlace::DigitTable, i, name,
                        "The digit position has no RAM bit for any segment, so the firmware "
                        "lights nothing there; bind its segments on the Font page.");
            else
                warning(DesignPlace::DigitTable, i, name,
                        "The panel has " + std::to_string(p_.header.digitCount) +
                            " digit positions, but position " + std::to_string(i + 1) +
                            " has no digit record, so the firmware lights nothing there; make "
                            "the digit count equal to the number of digit records.");
        }
    }

    // The slots of segment letters.
    static std::vector<int> slotsOf(const std::string& letters) {
        std::vector<int> slots;
        // Letters come from kSlotLetters, so find gives each one's slot; the slots are sorted for
        // the finding.
        for (const char c : letters) slots.push_back(static_cast<int>(kSlotLetters.find(c)));
        std::sort(slots.begin(), slots.end());
        return slots;
    }

    // "A", "A and B", "A, B and C".
    static std::string listed(const std::string& letters) {
        std::string s;
        for (std::size_t k = 0; k < letters.size(); ++k) {
            // Example: "ABC" gives "A, B and C", "AB" gives "A and B".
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
        // Codes below 100 belong to the 8-segment table, codes of 100 and up to the 14-segment
        // table, shifted by 100.
        const bool fourteen = h.segmentSize == 14;
        // used is the number of patterns in the panel's table; a code at or past it names no
        // pattern.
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
                // Zero is an empty cell: it neither starts nor ends the message and is not tested.
                if (v == 0) continue;
                if (first < 0) first = k;
                last = k;
                if (!codes_.hasTable()) continue;
                // Example on a 14-segment panel with 40 patterns: 37 is an 8-segment code, 145
                // lies past the table (145 - 100 = 45 >= 40), 120 is fine.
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
                // ofCell gives the code the firmware stores; a code above 0xFF does not fit its
                // byte.
                const int code = codes_.ofCell(k < kTextCells ? t.cells[k] : 0);
                if (code > 0xFF)
                    error(DesignPlace::TextTable, m, name,
                          "Cell " + std::to_string(k) + " gives the character code " +
                              std::to_string(code) +
                              ", which does not fit the firmware's byte; "
                              "choose a character of the panel's table.");
            }
            // Cells past the panel's positions never reach the firmware.
            std::vector<int> pastPositions;
            // std::max keeps a negative digit count from starting the scan before cell 0.
            for (int k = std::max(cells, 0); k < kTextCells; ++k)
                if (t.cells[k] != 0) pastPositions.push_back(k);
            if (!pastPositions.empty()) {
                const bool one = pastPositions.size() == 1;
                warning(DesignPlace::TextTable, m, name,
                        cellList(pastPositions) + (one ? " lies" : " lie") + " past the " +
                            std::to_string(h.digitCount) +
                            " digit positions of the panel, so the firmware never shows " +
                            (one ? "its character" : "their characters") +
                            "; shorten the message or add digit positions on the Font page.");
            }
            // The head byte holds the first cell and the span, each up to 15, so a start at cell
            // 16 or later is an error.
            if (first >= 16)
                error(DesignPlace::TextTable, m, name,
                      "The message starts at cell " + std::to_string(first) +
                          ", but its head byte holds a first cell up to 15 only; move it to the "
                          "left.");
            // Example: cells 3 to 18 span 18 - 3 + 1 = 16 cells, one more than the head byte
            // holds.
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
            // Messages 0 to messages - 1 exist; an entry at or past the count is never used.
            if (e.messageIndex >= messages)
                warning(DesignPlace::CrossDirectTable, i, {},
                        "The entry belongs to message " + std::to_string(e.messageIndex) +
                            ", which does not exist, so the firmware never uses it; delete it "
                            "or add the message.");
            // pairCount is capped at kCrossPairs so no pair past the array is read; each entry
            // gets at most one warning.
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
        // Offsets are laid out message by message, each message taking the size of its first entry
        // only: 2 bytes per pair plus 1.
        long offset = 0;
        for (int m = 0; m < messages; ++m) {
            for (int i = 0; i < entries; ++i) {
                const CrossDirectRecord& e = at(p_.crossDirectTable, i);
                if (e.messageIndex != m) continue;
                // Example: with 3 pairs a message takes 7 bytes, so the 37th message starts at 36
                // x 7 = 252 and passes, while the 38th would start at 259, an error.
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

    // p_ is a reference, so the Project must outlive the Checker, as it does within checkDesign.
    const Project& p_;
    const CharacterCodes codes_;
    std::vector<Finding> findings_;
    // defines_ and prefixes_ are parallel: entry i of each describes the same define.
    std::vector<Define> defines_;
    std::vector<std::string_view> prefixes_;
};

}  // namespace

// A new Checker per call, so findings of one call never carry into the next.
std::vector<Finding> checkDesign(const Project& project) {
    return Checker(project).run();
}

// With warningsCount true any finding counts, so only an empty list gives false.
bool hasErrors(const std::vector<Finding>& findings, bool warningsCount) {
    return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
        return warningsCount || f.level == FindingLevel::Error;
    });
}

std::string_view findingLevelName(FindingLevel level) {
    return level == FindingLevel::Error ? "error" : "warning";
}

std::string findingRecord(const Finding& f) {
    // Settings findings (position -1) give their name alone; records give their 1-based number and
    // quoted name: position 2 named "Play" gives 3 "Play".
    if (f.position < 0) return f.name;
    std::string s = std::to_string(f.position + 1);
    if (!f.name.empty()) s += " " + inQuotes(f.name);
    return s;
}

std::string findingPlace(const Finding& f) {
    std::string s(placeName(f.place));
    const std::string record = findingRecord(f);
    // A finding without a position or a name leaves only the place name.
    if (f.position < 0) return record.empty() ? s : s + " " + record;
    // Entries of the IR key name table are called "entry", all other records "record".
    return s + (f.place == DesignPlace::IrKeyNameTable ? " entry " : " record ") + record;
}

std::string findingLine(const Finding& f) {
    // Level, place and text are joined by ": ", as in "warning: " followed by the place and the
    // text.
    return std::string(findingLevelName(f.level)) + ": " + findingPlace(f) + ": " + f.text;
}

}  // namespace lumadex
