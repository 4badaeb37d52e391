/*
 * Implements the Text page over the project's TextTable. Each edit goes through change(), which
 * applies it to the document as one labelled step and drops the Cross marks once accepted.
 * Operations set cellToSelect_ and justSelected_ for the page to read, and filled() runs the
 * segment-size warning after a selection or edit. The Show builders turn a cell value into a
 * pattern, find the cell's digit position and append a SetCell and a Pause for each lit segment.
 */
#include "core/panel/text_editor.h"

#include <algorithm>
#include <cstdio>

#include "core/panel/cross_direct_editor.h"
#include "core/panel/grid_cell.h"

namespace lumadex {

namespace {

constexpr int kTextCapacity = static_cast<int>(std::tuple_size_v<TextTable>);
constexpr int kCharCapacity = static_cast<int>(std::tuple_size_v<CharTable>);
constexpr int kDigitCapacity = static_cast<int>(std::tuple_size_v<DigitTable>);
// The cell values of the blank characters: an empty cell, and the 14-segment
// blank, which counts as a character.
constexpr std::uint8_t kEmptyCell = 0;
// A value below kCharCapacity indexes char8Table; kChar14Base + c indexes char14Table at c, so
// 14-segment pattern 5 is stored as 105.
constexpr std::uint8_t kChar14Base = 100;
constexpr std::string_view kBlankName = "SEG_CHAR_";

// Pause weights: 64 after the display goes off, 128 after each segment of Show Text, 32 after each
// segment of Show Char.
constexpr int kShowTextOffPause = 64;
constexpr int kShowTextPause = 128;
constexpr int kShowCharPause = 32;

// Two uppercase hex digits of the low byte only, e.g. 0x1A3 gives "A3"; the buffer holds the two
// digits and the terminator.
std::string hex2(unsigned value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

}  // namespace

TextEditor::TextEditor(ProjectDocument& document) : document_(document) {}

// The lambda runs edit and hands back the caller's outcome, so the document decides acceptance; a
// refused change keeps the marks.
EditOutcome TextEditor::change(const std::string& label, int message,
                               const std::function<void(Project&)>& edit, EditOutcome outcome) {
    EditOutcome done = document_.apply({label, DesignTable::Texts, message}, [&](Project& p) {
        edit(p);
        return outcome;
    });
    if (done.accepted()) crossMarks_.clear();
    return done;
}

std::vector<std::string> TextEditor::listLines() const {
    std::vector<std::string> out = names();
    for (const int m : crossMarks_)
        if (m >= 0 && m < static_cast<int>(out.size()))
            out[static_cast<std::size_t>(m)] =
                CrossDirectEditor::markedLine(out[static_cast<std::size_t>(m)]);
    return out;
}

bool TextEditor::isMessage(int message) const {
    return message >= 0 && message < tableCount(project().textTable);
}

int TextEditor::usedCells() const {
    // digitCount capped by kTextCells; e.g. if kTextCells is 20, a header with 24 digits gives 20
    // cells.
    return std::min<int>(project().header.digitCount, kTextCells);
}

std::vector<std::string> TextEditor::names() const {
    std::vector<std::string> out;
    const int n = tableCount(project().textTable);
    for (int i = 0; i < n; ++i)
        out.push_back(project().textTable[static_cast<std::size_t>(i)].nameText());
    return out;
}

std::vector<std::string> TextEditor::characterNames(int kind) const {
    const CharTable& table = project().charTable(kind);
    std::vector<std::string> out;
    const int n = tableCount(table);
    for (int i = 0; i < n; ++i) out.push_back(table[static_cast<std::size_t>(i)].nameText());
    return out;
}

std::string TextEditor::cellText(std::uint8_t value) const {
    // The blanks are tested before the ranges, so 0 never lists char8Table's first pattern and 100
    // never reaches char14Table.
    if (value == kEmptyCell || value == kChar14Base) return std::string(kBlankName);
    if (value < kCharCapacity) return project().char8Table[value].nameText() + "  (8)";
    if (value > kChar14Base && value < kChar14Base + kCharCapacity)
        return project().char14Table[value - kChar14Base].nameText() + "  (14)";
    return "0x" + hex2(value);
}

std::vector<std::string> TextEditor::arrayLines(int message) const {
    // A position outside the table reads a static all-blank record, so the array still gets one
    // blank line per used cell.
    static const TextRecord kBlank{};
    const TextRecord& record = message >= 0 && message < kTextCapacity
                                   ? project().textTable[static_cast<std::size_t>(message)]
                                   : kBlank;
    std::vector<std::string> out;
    const int cells = usedCells();
    for (int k = 0; k < cells; ++k) {
        std::string line = "(";
        line += std::to_string(k + 1);
        line += ") ";
        line += cellText(record.cells[k]);
        out.push_back(std::move(line));
    }
    return out;
}

EditOutcome TextEditor::filled(int message, EditOutcome outcome) {
    // The check runs only while justSelected_ is set, and returning a warning clears it, so one
    // selection warns at most once.
    if (!justSelected_ || message < 0 || message >= kTextCapacity) return outcome;
    const TextRecord& record = project().textTable[static_cast<std::size_t>(message)];
    const int size = project().header.segmentSize;
    const int cells = usedCells();
    for (int k = 0; k < cells; ++k) {
        const std::uint8_t v = record.cells[k];
        // On an 8-segment panel any value above 100 is a 14-segment character; on a 14-segment
        // panel values 1 to 99 are 8-segment ones. 0 and 100 are blanks and never warn.
        if (size == 8 && v > kChar14Base) {
            justSelected_ = false;
            return outcome.note(
                "Please select char of text, your VFD is 8 segment, but you select 14 Char");
        }
        if (size == 14 && v >= 1 && v < kChar14Base) {
            justSelected_ = false;
            return outcome.note(
                "Please select char of text, your VFD is 14 segment, but you select 8 Char");
        }
    }
    return outcome;
}

EditOutcome TextEditor::enterPage() {
    // justSelected_ is left as it is, so message 0 is checked only if an earlier selection is
    // still pending.
    cellToSelect_ = -1;
    crossMarks_.clear();
    return filled(0, EditOutcome::done(Selection::row(0)));
}

EditOutcome TextEditor::selectMessage(int message) {
    if (!isMessage(message)) return EditOutcome::nothing();
    justSelected_ = true;
    cellToSelect_ = 0;
    return filled(message, EditOutcome::done(Selection::row(message)));
}

EditOutcome TextEditor::selectCell(int message, int cell) {
    // An invalid message or cell sets -1 instead of keeping the previous selection.
    cellToSelect_ = isMessage(message) && cell >= 0 && cell < usedCells() ? cell : -1;
    return EditOutcome::nothing();
}

EditOutcome TextEditor::addText(std::string_view name) {
    if (name.empty()) return EditOutcome::refuse("Please input new text name!");
    const int n = tableCount(project().textTable);
    // Records are packed, so the new one goes at n, the first free position, and is numbered n +
    // 1.
    if (n >= kTextCapacity) return EditOutcome::refuse("Too many Text,not more than 100");
    cellToSelect_ = -1;
    return change(
        "Add Text " + std::string(name), n,
        [&](Project& p) {
            TextRecord& record = p.textTable[static_cast<std::size_t>(n)];
            // The whole record is reset first so nothing left in the free slot survives.
            record = TextRecord{};
            record.number = static_cast<std::uint8_t>(n + 1);
            record.setName(name);
        },
        EditOutcome::done(Selection::row(n)));
}

EditOutcome TextEditor::deleteText(int message, bool confirmed) {
    if (!confirmed) return EditOutcome::ask("Do you want to delete text?");
    if (!isMessage(message)) return EditOutcome::refuse("Please select text to be deleted !");
    const int n = tableCount(project().textTable);
    cellToSelect_ = -1;
    return change(
        "Delete Txt " + project().textTable[static_cast<std::size_t>(message)].nameText(), message,
        [&](Project& p) {
            TextTable& table = p.textTable;
            // Later records shift one place forward and are renumbered to position + 1, e.g.
            // deleting 1 of 4 moves 2 to 1 and 3 to 2, then frees 3.
            for (int i = message; i + 1 < n; ++i) {
                TextRecord& to = table[static_cast<std::size_t>(i)];
                to = table[static_cast<std::size_t>(i + 1)];
                to.number = static_cast<std::uint8_t>(i + 1);
            }
            table[static_cast<std::size_t>(n - 1)] = TextRecord{};
            // Runs in the same edit as the shift, so the cross-direct entries and the texts change
            // as one step.
            CrossDirectEditor::messageDeleted(p, message);
        },
        EditOutcome::done(Selection::row(message)));
}

EditOutcome TextEditor::changeName(int message, std::string_view name, bool confirmed) {
    if (name.empty()) return EditOutcome::refuse("Please input new text name!");
    if (!confirmed) return EditOutcome::ask("Do you want to change name of the text?");
    if (!isMessage(message)) return EditOutcome::refuse("Please select text to change name !");
    return change(
        "Change Name " + project().textTable[static_cast<std::size_t>(message)].nameText() +
            " to " + std::string(name),
        message, [&](Project& p) { p.textTable[static_cast<std::size_t>(message)].setName(name); },
        EditOutcome::done(Selection::row(message)));
}

EditOutcome TextEditor::clearText(int message) {
    if (!isMessage(message))
        return EditOutcome::refuse("Please Select text character to be clear!");
    cellToSelect_ = 0;
    return change(
        "Clear Txt " + project().textTable[static_cast<std::size_t>(message)].nameText(), message,
        [&](Project& p) {
            TextRecord& record = p.textTable[static_cast<std::size_t>(message)];
            // The whole cells array is blanked, cells past usedCells() included.
            std::fill(std::begin(record.cells), std::end(record.cells), kEmptyCell);
        },
        // The warning check reads the message as it is after the change,
        // which leaves no cell to warn about.
        EditOutcome::done(Selection::row(message)));
}

// The message argument is ignored; -1 labels the step as about no single message.
EditOutcome TextEditor::clearAll(int /*message*/, bool confirmed) {
    if (!confirmed) return EditOutcome::ask("Do you want to clear all text?");
    const int n = tableCount(project().textTable);
    cellToSelect_ = 0;
    return change(
        "Clear All texts", -1,
        [&](Project& p) {
            // Only records before the first free one are blanked; their names and numbers stay.
            for (int i = 0; i < n; ++i) {
                TextRecord& record = p.textTable[static_cast<std::size_t>(i)];
                std::fill(std::begin(record.cells), std::end(record.cells), kEmptyCell);
            }
        },
        EditOutcome::done(Selection::row(0)));
}

EditOutcome TextEditor::updateChar(int message, int cell, int character, int kind) {
    if (!isMessage(message)) return EditOutcome::refuse("Please Select text first!");
    const int cells = usedCells();
    if (cell < 0 || cell >= cells)
        return EditOutcome::refuse("Please Select text character from Char array !");
    if (character < 0 || character >= tableCount(project().charTable(kind)))
        return EditOutcome::refuse("Please Select character from Char list!");
    // 14-segment character 3 is stored as 103; any kind other than 8 is stored this way.
    const auto value = static_cast<std::uint8_t>(kind == 8 ? character : kChar14Base + character);
    // Set before the change so the page moves on to the next cell; after the last used cell, e.g.
    // cell 19 of 20, nothing is selected.
    cellToSelect_ = cell < cells - 1 ? cell + 1 : -1;
    EditOutcome outcome = change(
        "Update Char " + project().textTable[static_cast<std::size_t>(message)].nameText() + " (" +
            std::to_string(cell + 1) + ") " + cellText(value),
        message,
        [&](Project& p) { p.textTable[static_cast<std::size_t>(message)].cells[cell] = value; },
        EditOutcome::done(Selection::row(message)));
    // The warning reads the message after the edit, so putting a character of the other size in
    // right after selecting the message warns.
    return filled(message, std::move(outcome));
}

EditOutcome TextEditor::clearChar(int message, int cell) {
    // The cell is checked before the message, so a bad cell is refused while a missing message is
    // silently ignored.
    if (cell < 0 || cell >= usedCells())
        return EditOutcome::refuse("Please Select text character to be clear from Char array !");
    if (!isMessage(message)) return EditOutcome::nothing();
    cellToSelect_ = cell;
    EditOutcome outcome = change(
        "Clear Char " + project().textTable[static_cast<std::size_t>(message)].nameText() + " (" +
            std::to_string(cell + 1) + ")",
        message,
        [&](Project& p) {
            p.textTable[static_cast<std::size_t>(message)].cells[cell] = kEmptyCell;
        },
        EditOutcome::done(Selection::row(message)));
    return filled(message, std::move(outcome));
}

bool TextEditor::cellPattern(std::uint8_t value, std::uint16_t& pattern) const {
    if (value < kCharCapacity) {
        pattern = project().char8Table[value].pattern();
        return true;
    }
    if (value >= kChar14Base && value < kChar14Base + kCharCapacity) {
        pattern = project().char14Table[value - kChar14Base].pattern();
        return true;
    }
    return false;
}

const DigitRecord* TextEditor::digitOf(int cell) const {
    // Digit records are matched by their number, not their position, among the first digitCount
    // records, so cell 2 needs a record numbered 3.
    const int records = std::min<int>(project().header.digitCount, kDigitCapacity);
    for (int i = 0; i < records; ++i) {
        const DigitRecord& d = project().digitTable[static_cast<std::size_t>(i)];
        if (d.number == cell + 1) return &d;
    }
    return nullptr;
}

void TextEditor::lightCell(std::uint8_t value, int cell, int weight, ShowSequence& steps,
                           std::vector<std::string>* lines) const {
    std::uint16_t pattern = 0;
    if (!cellPattern(value, pattern)) return;
    const DigitRecord* digit = digitOf(cell);
    if (!digit) return;
    std::string low;
    std::string high;
    // Only the first segmentSize pattern bits are read, e.g. bits 0 to 7 on an 8-segment panel.
    const int bits = std::clamp<int>(project().header.segmentSize, 0, kSegmentSlots);
    for (int j = 0; j < bits; ++j) {
        if (!(pattern & (1u << j))) continue;
        // Bits 0 to 7 go on the first line and higher bits on the second, each as the RamPair's
        // address and mask in hex.
        const RamPair pair = digit->segments[SegmentSlotOrder[static_cast<std::size_t>(j)]];
        std::string& line = j < 8 ? low : high;
        line += '(';
        line += hex2(pair.ramAddress);
        line += ',';
        line += hex2(pair.bitMask);
        line += "),";
        if (const auto target = GridCell::cellOf(pair)) {
            steps.push_back(ShowStep::set(*target));
            steps.push_back(ShowStep::pause(weight));
        }
    }
    if (lines) *lines = {low, high};
}

EditOutcome TextEditor::showText(int message, ShowSequence& steps) const {
    // The display-off and its pause are pushed before the selection check, so a refusal still
    // leaves them in steps for the caller to play.
    steps.push_back(ShowStep::displayOff());
    steps.push_back(ShowStep::pause(kShowTextOffPause));
    if (!isMessage(message)) return EditOutcome::refuse("Please select VFD Text !");
    const TextRecord& record = project().textTable[static_cast<std::size_t>(message)];
    const int cells = usedCells();
    // Blank cells are skipped, and a value with no pattern or no digit position adds nothing.
    for (int k = 0; k < cells; ++k)
        if (record.cells[k] != kEmptyCell)
            lightCell(record.cells[k], k, kShowTextPause, steps, nullptr);
    return EditOutcome::done();
}

EditOutcome TextEditor::showChar(int message, int cell, ShowSequence& steps,
                                 std::vector<std::string>& lines) const {
    if (!isMessage(message)) return EditOutcome::refuse("Please select VFD Text !");
    if (cell < 0 || cell >= usedCells()) return EditOutcome::refuse("Please select Text Char!");
    const std::uint8_t value = project().textTable[static_cast<std::size_t>(message)].cells[cell];
    // Lit on top of the current display with no display-off first; a blank cell leaves both steps
    // and lines untouched.
    if (value != kEmptyCell) lightCell(value, cell, kShowCharPause, steps, &lines);
    return EditOutcome::done();
}

}  // namespace lumadex
