#include "core/panel/cross_direct_editor.h"

#include <algorithm>

#include "core/panel/grid_cell.h"
#include "core/panel/panel_grid.h"

namespace lumadex {

namespace {

constexpr int kCrossCapacity = static_cast<int>(std::tuple_size_v<CrossDirectTable>);
constexpr int kCrossPause = 32;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

CrossDirectEditor::CrossDirectEditor(Project& project) : project_(project) {}

std::optional<int> CrossDirectEditor::labelAddress(std::string_view labelName) {
    if (labelName.size() < 2) return std::nullopt;
    const int high = hexDigit(labelName[labelName.size() - 2]);
    const int low = hexDigit(labelName.back());
    if (high < 0 || low < 0) return std::nullopt;
    const int address = high * 16 + low;
    if (address >= kRamBytes) return std::nullopt;
    return address;
}

std::string CrossDirectEditor::markedLine(std::string_view name) {
    return std::string(name) + "   (Cross)";
}

EditOutcome CrossDirectEditor::setAsCrossDirect(int address, int message, const PanelGrid& grid) {
    if (message < 0 || message >= tableCount(project_.textTable))
        return EditOutcome::refuse("Please select text !");
    if (address < 0 || address >= kRamBytes) return EditOutcome::nothing();

    CrossDirectTable& table = project_.crossDirectTable;
    const int n = tableCount(table);
    int r = n;
    for (int i = 0; i < n; ++i)
        if (table[static_cast<std::size_t>(i)].messageIndex == message) {
            r = i;
            break;
        }
    if (r < n && table[static_cast<std::size_t>(r)].pairCount >= kCrossPairs)
        return EditOutcome::refuse("Too many Cross Direct,not more than 8");
    if (r >= kCrossCapacity)
        return EditOutcome::refuse("Too many Cross Direct Text,not more than 20");

    CrossDirectRecord& record = table[static_cast<std::size_t>(r)];
    if (r == n) record = CrossDirectRecord{};
    record.number = static_cast<std::uint8_t>(r + 1);
    record.messageIndex = static_cast<std::uint8_t>(message);
    record.pairs[record.pairCount] = {static_cast<std::uint8_t>(address),
                                      grid.displayImageByte(address)};
    ++record.pairCount;
    project_.header.crossDirectSet = 1;
    return EditOutcome::done(true, message);
}

EditOutcome CrossDirectEditor::clearAll() {
    project_.crossDirectTable = CrossDirectTable{};
    project_.header.crossDirectSet = 0;
    return EditOutcome::done(true);
}

EditOutcome CrossDirectEditor::showCross(ShowSequence& steps, std::vector<int>& marks) const {
    if (project_.header.crossDirectSet == 0) return EditOutcome::refuse("No Cross Direct Data");
    const CrossDirectTable& table = project_.crossDirectTable;
    const int messages = tableCount(project_.textTable);
    const int n = tableCount(table);
    for (int i = 0; i < n; ++i) {
        const CrossDirectRecord& record = table[static_cast<std::size_t>(i)];
        if (record.messageIndex < messages) marks.push_back(record.messageIndex);
        // A loaded file may claim more pairs than a record holds.
        const int pairs = std::min<int>(record.pairCount, kCrossPairs);
        for (int k = 0; k < pairs; ++k) {
            const RamPair pair = record.pairs[k];
            for (int bit = 0; bit < 8; ++bit) {
                if (!(pair.bitMask & (1u << bit))) continue;
                steps.push_back(ShowStep::set(GridCell::number(pair.ramAddress, 7 - bit)));
                steps.push_back(ShowStep::pause(kCrossPause));
            }
        }
    }
    return EditOutcome::done(false);
}

void CrossDirectEditor::messageDeleted(int message) {
    CrossDirectTable& table = project_.crossDirectTable;
    const int n = tableCount(table);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        CrossDirectRecord record = table[static_cast<std::size_t>(i)];
        if (record.messageIndex == message) continue;
        if (record.messageIndex > message) --record.messageIndex;
        record.number = static_cast<std::uint8_t>(kept + 1);
        table[static_cast<std::size_t>(kept++)] = record;
    }
    for (int i = kept; i < n; ++i) table[static_cast<std::size_t>(i)] = CrossDirectRecord{};
    if (kept == 0) project_.header.crossDirectSet = 0;
}

}  // namespace lumadex
