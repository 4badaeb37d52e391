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
constexpr std::uint8_t kChar14Base = 100;
constexpr std::string_view kBlankName = "SEG_CHAR_";

constexpr int kShowTextOffPause = 64;
constexpr int kShowTextPause = 128;
constexpr int kShowCharPause = 32;

std::string hex2(unsigned value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

}  // namespace

TextEditor::TextEditor(Project& project) : project_(project) {}

bool TextEditor::isMessage(int message) const {
    return message >= 0 && message < tableCount(project_.textTable);
}

int TextEditor::usedCells() const {
    return std::min<int>(project_.header.digitCount, kTextCells);
}

std::vector<std::string> TextEditor::names() const {
    std::vector<std::string> out;
    const int n = tableCount(project_.textTable);
    for (int i = 0; i < n; ++i)
        out.push_back(project_.textTable[static_cast<std::size_t>(i)].nameText());
    return out;
}

std::vector<std::string> TextEditor::characterNames(int kind) const {
    const CharTable& table = project_.charTable(kind);
    std::vector<std::string> out;
    const int n = tableCount(table);
    for (int i = 0; i < n; ++i) out.push_back(table[static_cast<std::size_t>(i)].nameText());
    return out;
}

std::string TextEditor::cellText(std::uint8_t value) const {
    if (value == kEmptyCell || value == kChar14Base) return std::string(kBlankName);
    if (value < kCharCapacity) return project_.char8Table[value].nameText() + "  (8)";
    if (value > kChar14Base && value < kChar14Base + kCharCapacity)
        return project_.char14Table[value - kChar14Base].nameText() + "  (14)";
    return "0x" + hex2(value);
}

std::vector<std::string> TextEditor::arrayLines(int message) const {
    static const TextRecord kBlank{};
    const TextRecord& record = message >= 0 && message < kTextCapacity
                                   ? project_.textTable[static_cast<std::size_t>(message)]
                                   : kBlank;
    std::vector<std::string> out;
    const int cells = usedCells();
    for (int k = 0; k < cells; ++k)
        out.push_back("(" + std::to_string(k + 1) + ") " + cellText(record.cells[k]));
    return out;
}

EditOutcome TextEditor::filled(int message, EditOutcome outcome) {
    if (!justSelected_ || message < 0 || message >= kTextCapacity) return outcome;
    const TextRecord& record = project_.textTable[static_cast<std::size_t>(message)];
    const int size = project_.header.segmentSize;
    const int cells = usedCells();
    for (int k = 0; k < cells; ++k) {
        const std::uint8_t v = record.cells[k];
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
    cellToSelect_ = -1;
    return filled(0, EditOutcome::done(false, 0));
}

EditOutcome TextEditor::selectMessage(int message) {
    if (!isMessage(message)) return EditOutcome::nothing();
    justSelected_ = true;
    cellToSelect_ = 0;
    return filled(message, EditOutcome::done(false, message));
}

EditOutcome TextEditor::selectCell(int message, int cell) {
    cellToSelect_ = isMessage(message) && cell >= 0 && cell < usedCells() ? cell : -1;
    return EditOutcome::nothing();
}

EditOutcome TextEditor::addText(std::string_view name) {
    if (name.empty()) return EditOutcome::refuse("Please input new text name!");
    TextTable& table = project_.textTable;
    const int n = tableCount(table);
    if (n >= kTextCapacity) return EditOutcome::refuse("Too many Text,not more than 100");
    TextRecord& record = table[static_cast<std::size_t>(n)];
    record = TextRecord{};
    record.number = static_cast<std::uint8_t>(n + 1);
    record.setName(name);
    cellToSelect_ = -1;
    return filled(n, EditOutcome::done(true, n));
}

EditOutcome TextEditor::deleteText(int message, bool confirmed) {
    if (!confirmed) return EditOutcome::ask("Do you want to delete text?");
    if (!isMessage(message)) return EditOutcome::refuse("Please select text to be deleted !");
    TextTable& table = project_.textTable;
    const int n = tableCount(table);
    for (int i = message; i + 1 < n; ++i) {
        TextRecord& to = table[static_cast<std::size_t>(i)];
        to = table[static_cast<std::size_t>(i + 1)];
        to.number = static_cast<std::uint8_t>(i + 1);
    }
    table[static_cast<std::size_t>(n - 1)] = TextRecord{};
    CrossDirectEditor(project_).messageDeleted(message);
    cellToSelect_ = -1;
    return EditOutcome::done(true, message);
}

EditOutcome TextEditor::changeName(int message, std::string_view name, bool confirmed) {
    if (name.empty()) return EditOutcome::refuse("Please input new text name!");
    if (!confirmed) return EditOutcome::ask("Do you want to change name of the text?");
    if (!isMessage(message)) return EditOutcome::refuse("Please select text to change name !");
    project_.textTable[static_cast<std::size_t>(message)].setName(name);
    return EditOutcome::done(true, message);
}

EditOutcome TextEditor::clearText(int message) {
    if (!isMessage(message))
        return EditOutcome::refuse("Please Select text character to be clear!");
    TextRecord& record = project_.textTable[static_cast<std::size_t>(message)];
    std::fill(std::begin(record.cells), std::end(record.cells), kEmptyCell);
    cellToSelect_ = 0;
    return filled(message, EditOutcome::done(true, message));
}

EditOutcome TextEditor::clearAll(int message, bool confirmed) {
    if (!confirmed) return EditOutcome::ask("Do you want to clear all text?");
    TextTable& table = project_.textTable;
    const int n = tableCount(table);
    for (int i = 0; i < n; ++i) {
        TextRecord& record = table[static_cast<std::size_t>(i)];
        std::fill(std::begin(record.cells), std::end(record.cells), kEmptyCell);
    }
    cellToSelect_ = 0;
    EditOutcome outcome = filled(message, EditOutcome::done(true, 0));
    outcome.select = 0;
    return outcome;
}

EditOutcome TextEditor::updateChar(int message, int cell, int character, int kind) {
    if (!isMessage(message)) return EditOutcome::refuse("Please Select text first!");
    const int cells = usedCells();
    if (cell < 0 || cell >= cells)
        return EditOutcome::refuse("Please Select text character from Char array !");
    if (character < 0 || character >= tableCount(project_.charTable(kind)))
        return EditOutcome::refuse("Please Select character from Char list!");
    project_.textTable[static_cast<std::size_t>(message)].cells[cell] =
        static_cast<std::uint8_t>(kind == 8 ? character : kChar14Base + character);
    cellToSelect_ = cell < cells - 1 ? cell + 1 : -1;
    return filled(message, EditOutcome::done(true, message));
}

EditOutcome TextEditor::clearChar(int message, int cell) {
    if (cell < 0 || cell >= usedCells())
        return EditOutcome::refuse("Please Select text character to be clear from Char array !");
    if (!isMessage(message)) return EditOutcome::nothing();
    project_.textTable[static_cast<std::size_t>(message)].cells[cell] = kEmptyCell;
    cellToSelect_ = cell;
    return filled(message, EditOutcome::done(true, message));
}

bool TextEditor::cellPattern(std::uint8_t value, std::uint16_t& pattern) const {
    if (value < kCharCapacity) {
        pattern = project_.char8Table[value].pattern();
        return true;
    }
    if (value >= kChar14Base && value < kChar14Base + kCharCapacity) {
        pattern = project_.char14Table[value - kChar14Base].pattern();
        return true;
    }
    return false;
}

const DigitRecord* TextEditor::digitOf(int cell) const {
    const int records = std::min<int>(project_.header.digitCount, kDigitCapacity);
    for (int i = 0; i < records; ++i) {
        const DigitRecord& d = project_.digitTable[static_cast<std::size_t>(i)];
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
    const int bits = std::clamp<int>(project_.header.segmentSize, 0, kSegmentSlots);
    for (int j = 0; j < bits; ++j) {
        if (!(pattern & (1u << j))) continue;
        const RamPair pair = digit->segments[SegmentSlotOrder[static_cast<std::size_t>(j)]];
        (j < 8 ? low : high) += "(" + hex2(pair.ramAddress) + "," + hex2(pair.bitMask) + "),";
        if (const auto target = GridCell::cellOf(pair)) {
            steps.push_back(ShowStep::set(*target));
            steps.push_back(ShowStep::pause(weight));
        }
    }
    if (lines) *lines = {low, high};
}

EditOutcome TextEditor::showText(int message, ShowSequence& steps) const {
    steps.push_back(ShowStep::displayOff());
    steps.push_back(ShowStep::pause(kShowTextOffPause));
    if (!isMessage(message)) return EditOutcome::refuse("Please select VFD Text !");
    const TextRecord& record = project_.textTable[static_cast<std::size_t>(message)];
    const int cells = usedCells();
    for (int k = 0; k < cells; ++k)
        if (record.cells[k] != kEmptyCell)
            lightCell(record.cells[k], k, kShowTextPause, steps, nullptr);
    return EditOutcome::done(false);
}

EditOutcome TextEditor::showChar(int message, int cell, ShowSequence& steps,
                                 std::vector<std::string>& lines) const {
    if (!isMessage(message)) return EditOutcome::refuse("Please select VFD Text !");
    if (cell < 0 || cell >= usedCells()) return EditOutcome::refuse("Please select Text Char!");
    const std::uint8_t value = project_.textTable[static_cast<std::size_t>(message)].cells[cell];
    if (value != kEmptyCell) lightCell(value, cell, kShowCharPause, steps, &lines);
    return EditOutcome::done(false);
}

}  // namespace lumadex
