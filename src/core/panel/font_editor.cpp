/*
 * Implements the Font page over the project's digit table. Read-only helpers turn a record into
 * names, segment lines, define boxes and lit preview shapes. Each edit checks its selection,
 * builds a label and passes one closure to change(), which runs it through document_.apply on
 * DesignTable::Digits and returns a prepared outcome. names() decides which records count: those
 * before the first numbered 0, capped by digitCount and 20. The grid's current RAM bit feeds
 * Assign Seg and Paste, and clipboard_ carries pairs from Copy to the next Paste.
 */
#include "core/panel/font_editor.h"

#include <algorithm>

#include "core/panel/grid_cell.h"
#include "core/panel/panel_grid.h"
#include "core/panel/panel_setup.h"
#include "core/panel/ram_bit_show.h"
#include "core/panel/segment_figure.h"
#include "core/panel/table_rows.h"

namespace lumadex {

namespace {

// The low 14 bits, one per segment slot, so a new record starts with every segment defined.
constexpr std::uint16_t kAllSegments = 0x3FFF;
// The pause weight after each slot in ShowFont.
constexpr int kShowFontPause = 127;
constexpr int kLastRamAddress = kRamBytes - 1;

constexpr const char* kNoName = "Please input new font name!";
constexpr const char* kTooMany = "Too many Font,not more than 20";

// Indexed by shape number, in the order bitShapes sets bits in the lit-shape bitset.
constexpr std::string_view kShapeNames[kFigureShapes] = {
    "ShapeA",  "ShapeB",  "ShapeC",  "ShapeD",  "ShapeE",  "ShapeF",  "ShapeG",
    "ShapeM",  "ShapeJ",  "ShapeP",  "ShapeH1", "ShapeH2", "ShapeH3", "ShapeH4",
    "ShapeN1", "ShapeN2", "ShapeN3", "ShapeN4", "ShapeK1", "ShapeK2", "ShapeK3",
    "ShapeK4", "ShapeR1", "ShapeR2", "ShapeR3", "ShapeR4",
};

}  // namespace

FontEditor::FontEditor(ProjectDocument& document, PanelGrid& grid, PanelSetup& setup)
    : document_(document), grid_(grid), setup_(setup) {}

// ---- view ---------------------------------------------------------------------

std::vector<std::string> FontEditor::names() const {
    std::vector<std::string> out;
    const int limit = std::min<int>(project().header.digitCount, kMaxDigits);
    // The list stops at the first record whose number is 0, even when digitCount is larger.
    for (int i = 0; i < limit && at(i).number != 0; ++i) out.push_back(at(i).nameText());
    return out;
}

bool FontEditor::isListed(int record) const {
    // isListed rebuilds the name list on every call, so it always follows the project's current
    // state.
    return record >= 0 && record < static_cast<int>(names().size());
}

int FontEditor::slotCount() const {
    return std::min<int>(project().header.segmentSize, kSegmentSlots);
}

std::vector<std::string> FontEditor::segmentLines(int record) const {
    std::vector<std::string> out;
    if (record < 0 || record >= kMaxDigits) return out;
    const DigitRecord& r = at(record);
    for (int s = 0; s < slotCount(); ++s) {
        const RamPair pair = r.segments[s];
        const std::string letter(1, kSlotLetters[static_cast<std::size_t>(s)]);
        // A pair counts as empty by its mask alone; its address is not looked at.
        out.push_back((pair.bitMask != 0 ? GridCell::ramBitText(pair) : std::string("Empty")) +
                      "  (" + letter + ")");
    }
    return out;
}

std::uint16_t FontEditor::segmentMask(int record) const {
    if (record < 0 || record >= kMaxDigits) return 0;
    return at(record).segmentMask();
}

std::array<bool, kSegmentSlots> FontEditor::defineBoxes(std::uint16_t mask) const {
    std::array<bool, kSegmentSlots> on{};
    // With segmentSize 8, only boxes 0..7 can come on, whatever bits 8..13 of the mask hold.
    for (int j = 0; j < slotCount(); ++j) on[static_cast<std::size_t>(j)] = (mask >> j) & 1;
    return on;
}

std::bitset<kFigureShapes> FontEditor::litShapes(std::uint16_t mask) const {
    // Any segmentSize other than kSegmentSlots picks the 8-segment drawing.
    const bool fourteen = project().header.segmentSize == kSegmentSlots;
    std::bitset<kFigureShapes> lit;
    for (int j = 0; j < slotCount(); ++j)
        if ((mask >> j) & 1) lit |= bitShapes(j, fourteen);
    return lit;
}

std::string_view FontEditor::shapeName(int shape) {
    return kShapeNames[shape];
}

std::string FontEditor::defineBoxCaption(int bit) {
    // The boxes follow the mask's bit order, so bit j shows the letter of the
    // slot it belongs to.
    return std::string(1, kSlotLetters[static_cast<std::size_t>(SegmentSlotOrder[bit])]);
}

int FontEditor::position(int record) const {
    if (record < 0 || record >= kMaxDigits) return -1;
    // A free record has number 0, so it gives -1.
    return at(record).number - 1;
}

int FontEditor::digitCountItem() const {
    const int count = project().header.digitCount;
    return count <= kMaxDigits ? count : -1;
}

int FontEditor::segmentSizeItem() const {
    // Only 8 maps to item 0; any other stored size shows as "14 seg".
    return project().header.segmentSize == 8 ? 0 : 1;
}

bool FontEditor::full() const {
    // Any one of the three limits blocks Add and Insert. Checking freeRecord() also ensures the
    // position used by add is below 20.
    return project().header.fontCount >= kMaxDigits || project().header.digitCount >= kMaxDigits ||
           freeRecord() >= kMaxDigits;
}

// ---- operations ---------------------------------------------------------------

namespace {

std::string slotName(int slot) {
    return std::string(1, kSlotLetters[static_cast<std::size_t>(slot)]);
}

void fillRecord(DigitRecord& r, int position, const std::string& name) {
    r.number = static_cast<std::uint8_t>(position + 1);
    r.setName(name);
    r.setSegmentMask(kAllSegments);
}

}  // namespace

EditOutcome FontEditor::change(const std::string& label, int record,
                               const std::function<void(Project&)>& edit, EditOutcome outcome) {
    // The outcome is fixed before the edit runs; the closure only applies edit and returns a copy
    // of it.
    return document_.apply({label, DesignTable::Digits, record}, [&](Project& p) {
        edit(p);
        return outcome;
    });
}

EditOutcome FontEditor::setDefineBit(int record, int bit, bool on) {
    if (!isListed(record) || bit < 0 || bit >= kSegmentSlots) return EditOutcome::nothing();
    // For example, bit 3 turned on changes mask 0x0005 to 0x000D.
    const auto m = static_cast<std::uint16_t>(1u << bit);
    return change(
        "Segment Define " + at(record).nameText() + " " + defineBoxCaption(bit) +
            (on ? " on" : " off"),
        record,
        [&](Project& p) {
            DigitRecord& r = p.digitTable[static_cast<std::size_t>(record)];
            r.setSegmentMask(on ? (r.segmentMask() | m) : (r.segmentMask() & ~m));
        },
        EditOutcome::done());
}

EditOutcome FontEditor::chooseSegmentSize(int item) {
    if (item != 0 && item != 1) return EditOutcome::nothing();
    const int kind = item == 0 ? 8 : 14;
    EditOutcome outcome =
        document_.apply({kind == 8 ? "Seg num 8 seg" : "Seg num 14 seg", DesignTable::Settings,
                         settingsField(&ProjectHeader::segmentSize)},
                        [&](Project& p) {
                            p.header.segmentSize = static_cast<std::uint8_t>(kind);
                            return EditOutcome::done(Selection::row(0), Selection::row(0));
                        });
    // Both the Char and Text pages' kinds are set after the apply call, whatever outcome it
    // returned.
    setup_.setCharSegmentKind(kind);
    setup_.setTextSegmentKind(kind);
    return outcome;
}

EditOutcome FontEditor::assignSegment(int record, int line) {
    if (!isListed(record) || !isLine(line))
        return EditOutcome::refuse("Please select Char of font !");
    const RamPair bit = grid_.currentRamBit();
    return change(
        "Assign Seg " + at(record).nameText() + " (" + slotName(line) + ")", record,
        [&](Project& p) { p.digitTable[static_cast<std::size_t>(record)].segments[line] = bit; },
        EditOutcome::done());
}

EditOutcome FontEditor::cleanSegment(int record, int line) {
    if (!isListed(record) || !isLine(line)) return EditOutcome::refuse("Please select font !");
    return change(
        "Clean Seg " + at(record).nameText() + " (" + slotName(line) + ")", record,
        [&](Project& p) {
            p.digitTable[static_cast<std::size_t>(record)].segments[line] = {0, 0};
        },
        EditOutcome::done(Selection::keep(), Selection::none()));
}

EditOutcome FontEditor::showSegment(int record, int line, ShowSequence& steps) const {
    steps.clear();
    if (!isListed(record) || !isLine(line))
        return EditOutcome::refuse("Please select Font and Segment!");
    const RamPair pair = at(record).segments[line];
    if (pair.bitMask == 0) return EditOutcome::refuse("This Icon is empty!");
    // toggleStep may give no step, in which case the sequence stays empty but the outcome is still
    // accepted.
    if (const auto step = toggleStep(grid_, pair)) steps.push_back(*step);
    // Repeated presses walk through the segments.
    return EditOutcome::done(Selection::keep(),
                             line + 1 < slotCount() ? Selection::row(line + 1) : Selection::keep());
}

EditOutcome FontEditor::showFont(int record, ShowSequence& steps) const {
    steps.clear();
    if (!isListed(record)) return EditOutcome::refuse("Please VFD Font to be show !");
    const DigitRecord& r = at(record);
    for (int s = 0; s < slotCount(); ++s) {
        const auto cell = GridCell::cellOf(r.segments[s]);
        // A slot without a cell, or with one outside the grid, lights nothing, but its pause is
        // still added.
        if (cell && *cell < kGridCells) steps.push_back(ShowStep::set(*cell, true));
        steps.push_back(ShowStep::pause(kShowFontPause));
    }
    return EditOutcome::done();
}

EditOutcome FontEditor::copy(int record) {
    if (!isListed(record)) return EditOutcome::refuse("Please select font, Copy fail!");
    const DigitRecord& r = at(record);
    // Segment A anchors Paste: its bit must match the target's, and the other pairs are placed
    // relative to its address.
    if (r.segments[0].bitMask == 0)
        return EditOutcome::refuse("Copy function fail, Point A can not be Empty !");
    // All 14 pairs are copied, including slots beyond slotCount.
    std::copy(std::begin(r.segments), std::end(r.segments), clipboard_.begin());
    RamPair bit = grid_.currentRamBit();
    bit.bitMask = 0;
    // The address is kept and only the mask is cleared.
    grid_.setCurrentRamBit(bit);
    return EditOutcome::done();
}

EditOutcome FontEditor::paste(int record) {
    if (clipboard_[0].bitMask == 0)
        return EditOutcome::refuse("Please first copy the font before Paste");
    const RamPair target = grid_.currentRamBit();
    if (target.bitMask == 0)
        return EditOutcome::refuse("Paste function fail, Please  Select Point A ");
    // The target must be the same bit within its byte as the copied segment A.
    if (target.bitMask != clipboard_[0].bitMask)
        return EditOutcome::refuse("Select Point A error, Please Select Point A again");
    // Refusals above and this early return leave the clipboard as it is.
    if (!isListed(record)) return EditOutcome::nothing();

    // Every bound pair is checked before any is written, so a paste that
    // would leave the RAM changes nothing.
    std::array<RamPair, kSegmentSlots> pasted{};
    for (int s = 0; s < kSegmentSlots; ++s) {
        const RamPair from = clipboard_[static_cast<std::size_t>(s)];
        if (from.bitMask == 0) continue;
        // The address fields promote to int, so a negative offset is caught by the check below.
        // For example, A at 0x08, B at 0x0A and a target at 0x10 put B at 0x12.
        const int address = target.ramAddress + (from.ramAddress - clipboard_[0].ramAddress);
        if (address < 0 || address > kLastRamAddress)
            return EditOutcome::refuse("Paste function fail, Please try again!");
        pasted[static_cast<std::size_t>(s)] = {static_cast<std::uint8_t>(address), from.bitMask};
    }
    EditOutcome outcome = change(
        "Paste " + at(record).nameText(), record,
        [&](Project& p) {
            std::copy(pasted.begin(), pasted.end(),
                      p.digitTable[static_cast<std::size_t>(record)].segments);
        },
        EditOutcome::done(Selection::keep(), Selection::row(0)));
    // Each Copy serves one Paste.
    for (RamPair& p : clipboard_) p.bitMask = 0;
    grid_.setCurrentRamBit({target.ramAddress, 0});
    return outcome;
}

EditOutcome FontEditor::add(const std::string& name) {
    if (name.empty()) return EditOutcome::refuse(kNoName);
    if (full()) return EditOutcome::refuse(kTooMany);
    // full() already ruled out positions of 20 or more.
    const int p = freeRecord();
    return change(
        "Add Font " + name, p,
        [&](Project& design) {
            fillRecord(design.digitTable[static_cast<std::size_t>(p)], p, name);
            ++design.header.fontCount;
            // Both counts rise together with each new record.
            ++design.header.digitCount;
        },
        EditOutcome::done(Selection::row(p), Selection::none()));
}

EditOutcome FontEditor::insert(int record, const std::string& name) {
    if (name.empty()) return EditOutcome::refuse(kNoName);
    if (!isListed(record)) return EditOutcome::nothing();
    // Unlike add, the name and the selection are checked before the full check.
    if (full()) return EditOutcome::refuse(kTooMany);
    const int n = freeRecord();
    return change(
        "Insert Font " + name, record,
        [&](Project& design) {
            openRow(design.digitTable, record, n);
            DigitRecord& r = design.digitTable[static_cast<std::size_t>(record)];
            // The slot openRow left at record is reset before filling, so no old segment pairs
            // remain in it.
            r = {};
            fillRecord(r, record, name);
            ++design.header.digitCount;
            ++design.header.fontCount;
        },
        EditOutcome::done(Selection::row(record), Selection::none()));
}

EditOutcome FontEditor::remove(int record) {
    if (!isListed(record)) return EditOutcome::nothing();
    const int n = freeRecord();
    return change(
        "Delete Font " + at(record).nameText(), record,
        [&](Project& design) {
            // closeRow is given the first free record as its end.
            closeRow(design.digitTable, record, n);
            // Counts from a foreign file may already be 0; they never wrap.
            if (design.header.fontCount > 0) --design.header.fontCount;
            if (design.header.digitCount > 0) --design.header.digitCount;
        },
        EditOutcome::done(Selection::row(0), Selection::none()));
}

EditOutcome FontEditor::rename(int record, const std::string& name) {
    if (name.empty()) return EditOutcome::refuse(kNoName);
    if (!isListed(record)) return EditOutcome::nothing();
    return change(
        "Rename Font " + at(record).nameText() + " to " + name, record,
        [&](Project& p) { p.digitTable[static_cast<std::size_t>(record)].setName(name); },
        EditOutcome::done(Selection::row(record), Selection::none()));
}

EditOutcome FontEditor::moveTo(int record, int q) {
    // A position beyond digitCount returns a plain done without touching the project.
    if (q < 0 || q > project().header.digitCount) return EditOutcome::done();
    // Only listed positions take part, so no free record is ever moved.
    const int listed = static_cast<int>(names().size());
    if (!isListed(record) || q == record || q >= listed)
        return EditOutcome::done(Selection::none(), Selection::none());
    return change(
        "Font Pos " + at(record).nameText() + " to " + std::to_string(q + 1), q,
        [&](Project& p) {
            // The moved record is copied before openRow or closeRow rewrite the rows it sits
            // among.
            const DigitRecord held = p.digitTable[static_cast<std::size_t>(record)];
            if (q < record) {
                openRow(p.digitTable, q, record);
            } else {
                // Moving down passes q + 1 as the end. For example, record 1 to q 3 calls
                // closeRow(table, 1, 4) and then writes the held record at 3 with number 4.
                closeRow(p.digitTable, record, q + 1);
            }
            DigitRecord& to = p.digitTable[static_cast<std::size_t>(q)];
            to = held;
            to.number = static_cast<std::uint8_t>(q + 1);
        },
        EditOutcome::done(Selection::row(q), Selection::none()));
}

}  // namespace lumadex
