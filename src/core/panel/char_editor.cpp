/*
 * Edits the two character tables, chosen by kind 8 or otherwise 14, and every change goes through
 * change(), which hands a label, the table position and the edit to the document's apply. Checks
 * run against the current project before an edit is built, so refusals and questions return an
 * outcome without touching the design. Deleting a character also renumbers the text cells that
 * point at characters after it, so messages keep showing the same patterns.
 */
#include "core/panel/char_editor.h"

#include <algorithm>

#include "core/panel/segment_figure.h"

namespace lumadex {

namespace {

constexpr int kCharCapacity = static_cast<int>(std::tuple_size_v<CharTable>);
constexpr std::string_view kCleanName = "SEG_CLEAN";

// The number a record at a position carries: position + 1 in Char8Table,
// position + 101 in Char14Table.
std::uint8_t recordNumber(int kind, int position) {
    // Example: position 4 gives number 5 in Char8Table and 105 in Char14Table.
    return static_cast<std::uint8_t>(position + (kind == 8 ? 1 : 101));
}

// The value a text cell holds to show the pattern at a position.
int referenceValue(int kind, int position) {
    // Char8Table position 4 is cell value 4 and Char14Table position 4 is 104, one less than the
    // record numbers.
    return kind == 8 ? position : 100 + position;
}

std::string quoted(const std::string& name, const char* tail) {
    return "'" + name + "'" + tail;
}

}  // namespace

CharEditor::CharEditor(ProjectDocument& document) : document_(document) {}

EditOutcome CharEditor::change(const std::string& label, int kind, int position,
                               const std::function<void(Project&, CharTable&)>& edit,
                               Selection select) {
    // The edit runs on the project the document passes in, and the outcome carries the selection
    // the caller chose.
    return document_.apply({label, charTableOf(kind), position}, [&](Project& p) {
        edit(p, p.charTable(kind));
        return EditOutcome::done(select);
    });
}

bool CharEditor::isSelected(int kind, int selected) const {
    // Only positions in the used prefix count as selected, so a row past the end is never edited.
    return selected >= 0 && selected < tableCount(table(kind));
}

std::vector<std::string> CharEditor::names(int kind) const {
    const CharTable& t = table(kind);
    std::vector<std::string> out;
    const int n = tableCount(t);
    for (int i = 0; i < n; ++i) out.push_back(t[static_cast<std::size_t>(i)].nameText());
    return out;
}

std::uint16_t CharEditor::pattern(int kind, int position) const {
    // Positions outside the table give an empty pattern rather than indexing out of range.
    if (position < 0 || position >= kCharCapacity) return 0;
    return table(kind)[static_cast<std::size_t>(position)].pattern();
}

std::vector<std::string> CharEditor::litShapes(std::uint16_t pattern, int kind) {
    std::bitset<kFigureShapes> lit;
    // Eight-segment characters use only bits 0 to 7; fourteen-segment ones use all 14.
    const int bits = std::min(kind, kSegmentSlots);
    for (int j = 0; j < bits; ++j)
        if (pattern & (1u << j)) lit |= bitShapes(j, kind != 8);
    std::vector<std::string> out;
    for (int s = 0; s < kFigureShapes; ++s)
        if (lit[static_cast<std::size_t>(s)])
            out.emplace_back(figureShapes()[static_cast<std::size_t>(s)].name);
    return out;
}

EditOutcome CharEditor::setSegment(int kind, int selected, int bit, bool on) {
    if (!isSelected(kind, selected) || bit < 0 || bit >= kSegmentSlots)
        return EditOutcome::nothing();
    const auto b = static_cast<std::uint16_t>(1u << bit);
    // Letters in bit order, matching SegmentSlotOrder, so the label names the segment the bit
    // lights.
    static constexpr const char* kLetters[kSegmentSlots] = {"A", "B", "C", "D", "E", "F", "G",
                                                            "H", "M", "J", "P", "N", "K", "R"};
    return change(
        "Segment Define " + table(kind)[static_cast<std::size_t>(selected)].nameText() + " " +
            kLetters[bit] + (on ? " on" : " off"),
        kind, selected,
        [&](Project&, CharTable& t) {
            CharRecord& r = t[static_cast<std::size_t>(selected)];
            r.setPattern(static_cast<std::uint16_t>(on ? r.pattern() | b : r.pattern() & ~b));
        },
        Selection::row(selected));
}

EditOutcome CharEditor::addChar(int kind, std::string_view name) {
    if (name.empty()) return EditOutcome::refuse("Please input new Char Name!");
    const int n = tableCount(table(kind));
    if (n >= kCharCapacity) return EditOutcome::refuse("Too many Char,not more than 80");
    return change(
        "Add Char " + std::string(name), kind, n,
        [&](Project&, CharTable& t) {
            CharRecord& r = t[static_cast<std::size_t>(n)];
            // Writing at position n extends the used prefix by one, since tableCount stops at the
            // first number 0.
            r.number = recordNumber(kind, n);
            r.setName(name);
        },
        Selection::row(n));
}

EditOutcome CharEditor::clearChar(int kind, int selected) {
    if (!isSelected(kind, selected)) return EditOutcome::refuse("Please select Char to be clear");
    return change(
        "Clear Char " + table(kind)[static_cast<std::size_t>(selected)].nameText(), kind, selected,
        [&](Project&, CharTable& t) { t[static_cast<std::size_t>(selected)].setPattern(0); },
        Selection::row(selected));
}

EditOutcome CharEditor::changeName(int kind, int selected, std::string_view name, bool confirmed) {
    if (!isSelected(kind, selected))
        return EditOutcome::refuse("Please select Char from Character List ");
    if (name.empty()) return EditOutcome::refuse("Please input new Char Name!");
    // Without confirmation only the question is returned; the caller calls again with confirmed
    // set.
    if (!confirmed) return EditOutcome::ask("Do you want to change name of the Char?");
    return change(
        "Change Name " + table(kind)[static_cast<std::size_t>(selected)].nameText() + " to " +
            std::string(name),
        kind, selected,
        [&](Project&, CharTable& t) { t[static_cast<std::size_t>(selected)].setName(name); },
        Selection::row(selected));
}

EditOutcome CharEditor::deleteChar(int kind, int selected) {
    if (!isSelected(kind, selected)) return EditOutcome::refuse("Please select Char to be delete");
    const CharTable& t = table(kind);
    const int n = tableCount(t);
    const auto s = static_cast<std::size_t>(selected);

    // The first record whose name starts with SEG_CLEAN, and every record before it, is a basic
    // font entry; with no such name, clean is n and no record can be deleted.
    int clean = n;
    for (int i = 0; i < n; ++i)
        if (t[static_cast<std::size_t>(i)].nameText().starts_with(kCleanName)) {
            clean = i;
            break;
        }
    if (selected <= clean)
        return EditOutcome::refuse(
            quoted(t[s].nameText(), "  is basic font sets, can not be deleted"));

    // The messages in use and the cells of each that the panel shows.
    const Project& design = document_.project();
    const int messages = tableCount(design.textTable);
    // Only the cells the panel shows are searched and renumbered: with digitCount 9, cells 9 to 19
    // are left as they are.
    const int cells = std::min<int>(design.header.digitCount, kTextCells);
    const auto eachCell = [&](TextTable& texts, auto&& visit) {
        for (int m = 0; m < messages; ++m)
            for (int c = 0; c < cells; ++c)
                visit(texts[static_cast<std::size_t>(m)].cells[static_cast<std::size_t>(c)]);
    };

    const int value = referenceValue(kind, selected);
    bool used = false;
    for (int m = 0; m < messages; ++m)
        for (int c = 0; c < cells; ++c)
            used = used || design.textTable[static_cast<std::size_t>(m)].cells[c] == value;
    if (used)
        return EditOutcome::refuse(
            quoted(t[s].nameText(), "  has been used in Text Message, can not be deleted"));

    return change(
        "Delete Char " + t[s].nameText(), kind, selected,
        [&](Project& p, CharTable& table) {
            // In increasing order, so that a cell moved from k to k - 1 is not
            // moved again.
            for (int k = selected + 1; k < n; ++k) {
                const int from = referenceValue(kind, k);
                eachCell(p.textTable, [&](std::uint8_t& cell) {
                    if (cell == from) cell = static_cast<std::uint8_t>(from - 1);
                });
            }
            // Shifts each later record down one, copying name and pattern and giving it the number
            // of its new position.
            for (int i = selected; i + 1 < n; ++i) {
                CharRecord& to = table[static_cast<std::size_t>(i)];
                const CharRecord& next = table[static_cast<std::size_t>(i + 1)];
                std::copy(std::begin(next.name), std::end(next.name), std::begin(to.name));
                to.setPattern(next.pattern());
                to.number = recordNumber(kind, i);
            }
            // The last used slot becomes an all-zero record, so number 0 now ends the table one
            // record earlier.
            table[static_cast<std::size_t>(n - 1)] = CharRecord{};
        },
        Selection::row(selected - 1));
}

}  // namespace lumadex
