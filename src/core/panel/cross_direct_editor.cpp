/*
 * Keeps the project's direct-cross table. setAsCrossDirect adds one (address, display byte) pair
 * to a message's record or starts the next record, clearAll zeroes the table, and showCross turns
 * the recorded bytes into set and pause steps. messageDeleted compacts the table after a message
 * is removed. The two changing operations run inside document_.apply as one labelled step, while
 * messageDeleted edits the Project it is handed directly. setAsCrossDirect raises the header's
 * crossDirectSet, clearAll and an emptied table lower it, and showCross refuses while it is 0.
 */
#include "core/panel/cross_direct_editor.h"

#include <algorithm>
#include <cstdio>

#include "core/panel/grid_cell.h"
#include "core/panel/panel_grid.h"

namespace lumadex {

namespace {

// The number of records the table array holds, as opposed to the records tableCount reports in
// use.
constexpr int kCrossCapacity = static_cast<int>(std::tuple_size_v<CrossDirectTable>);
constexpr int kCrossPause = 32;

}  // namespace

CrossDirectEditor::CrossDirectEditor(ProjectDocument& document) : document_(document) {}

std::string CrossDirectEditor::markedLine(std::string_view name) {
    return std::string(name) + "   (Cross)";
}

EditOutcome CrossDirectEditor::setAsCrossDirect(int address, int message, const PanelGrid& grid) {
    const Project& design = document_.project();
    // The message is checked before the address, so a click without a selected message is refused
    // with a message, while a bad address is silently ignored.
    if (message < 0 || message >= tableCount(design.textTable))
        return EditOutcome::refuse("Please select text !");
    if (address < 0 || address >= kRamBytes) return EditOutcome::nothing();

    const CrossDirectTable& table = design.crossDirectTable;
    const int n = tableCount(table);
    // r starts at n, the next record after those in use, and stays there when the message has no
    // record yet; a found record always gets the new pair appended.
    int r = n;
    for (int i = 0; i < n; ++i)
        if (table[static_cast<std::size_t>(i)].messageIndex == message) {
            r = i;
            break;
        }
    // An existing record is refused once it holds kCrossPairs pairs.
    if (r < n && table[static_cast<std::size_t>(r)].pairCount >= kCrossPairs)
        return EditOutcome::refuse("Too many Cross Direct,not more than 8");
    // This can only fire for a new record, when the n records in use already fill the table.
    if (r >= kCrossCapacity)
        return EditOutcome::refuse("Too many Cross Direct Text,not more than 20");

    const std::uint8_t value = grid.displayImageByte(address);
    char where[8];
    // The label shows the address as two hex digits, e.g. address 8 gives "0x08".
    std::snprintf(where, sizeof where, "0x%02X", static_cast<unsigned>(address));
    return document_.apply(
        {"Set as Cross Direct " + design.textTable[static_cast<std::size_t>(message)].nameText() +
             " " + where,
         DesignTable::CrossDirect, r},
        [&](Project& p) {
            CrossDirectRecord& record = p.crossDirectTable[static_cast<std::size_t>(r)];
            // A new record is zeroed first, so pairCount starts at 0 and the pair lands in slot 0.
            if (r == n) record = CrossDirectRecord{};
            record.number = static_cast<std::uint8_t>(r + 1);
            record.messageIndex = static_cast<std::uint8_t>(message);
            record.pairs[record.pairCount] = {static_cast<std::uint8_t>(address), value};
            ++record.pairCount;
            p.header.crossDirectSet = 1;
            return EditOutcome::done(Selection::row(message));
        });
}

EditOutcome CrossDirectEditor::clearAll() {
    return document_.apply({"Clear All Cross Direct", DesignTable::CrossDirect, -1},
                           [](Project& p) {
                               p.crossDirectTable = CrossDirectTable{};
                               p.header.crossDirectSet = 0;
                               return EditOutcome::done();
                           });
}

EditOutcome CrossDirectEditor::showCross(ShowSequence& steps, std::vector<int>& marks) const {
    const Project& design = document_.project();
    if (design.header.crossDirectSet == 0) return EditOutcome::refuse("No Cross Direct Data");
    const CrossDirectTable& table = design.crossDirectTable;
    const int messages = tableCount(design.textTable);
    const int n = tableCount(table);
    for (int i = 0; i < n; ++i) {
        const CrossDirectRecord& record = table[static_cast<std::size_t>(i)];
        if (record.messageIndex < messages) marks.push_back(record.messageIndex);
        // A loaded file may claim more pairs than a record holds.
        const int pairs = std::min<int>(record.pairCount, kCrossPairs);
        for (int k = 0; k < pairs; ++k) {
            const RamPair pair = record.pairs[k];
            // Each set bit of the stored byte gives one cell at column 7 - bit, followed by its
            // own pause. For example, byte 0x81 yields the cell for bit 0 at column 7, then the
            // cell for bit 7 at column 0.
            for (int bit = 0; bit < 8; ++bit) {
                if (!(pair.bitMask & (1u << bit))) continue;
                steps.push_back(ShowStep::set(GridCell::number(pair.ramAddress, 7 - bit)));
                steps.push_back(ShowStep::pause(kCrossPause));
            }
        }
    }
    return EditOutcome::done();
}

void CrossDirectEditor::messageDeleted(Project& design, int message) {
    CrossDirectTable& table = design.crossDirectTable;
    const int n = tableCount(table);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        // Each record is copied out before it is written back, and kept never passes i, so the
        // compaction works in place. For example, records for messages 1, 3 and 5 with message 3
        // deleted become records for messages 1 and 4, numbered 1 and 2.
        CrossDirectRecord record = table[static_cast<std::size_t>(i)];
        if (record.messageIndex == message) continue;
        if (record.messageIndex > message) --record.messageIndex;
        record.number = static_cast<std::uint8_t>(kept + 1);
        table[static_cast<std::size_t>(kept++)] = record;
    }
    // The slots freed at the end are zeroed, so tableCount no longer sees the leftover copies.
    for (int i = kept; i < n; ++i) table[static_cast<std::size_t>(i)] = CrossDirectRecord{};
    if (kept == 0) design.header.crossDirectSet = 0;
}

}  // namespace lumadex
