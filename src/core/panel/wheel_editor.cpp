/*
 * Edits the wheel point list of the open project: each command checks the selection, the point
 * count and the grid's current RAM bit, then hands one change of WheelTable to the document
 * through change(), which labels it and names the table and position it touches. Points sit at
 * positions 0 to count()-1, and each record stores its 1-based number beside its RAM address and
 * bit mask. Refusals and the clear-all question return as EditOutcome values before the project is
 * touched. A successful command returns the selection the page should show afterwards, and show
 * only reads the table to fill a ShowSequence with at most one grid toggle.
 */
#include "core/panel/wheel_editor.h"

#include "core/panel/grid_cell.h"
#include "core/panel/panel_grid.h"
#include "core/panel/ram_bit_show.h"
#include "core/panel/table_rows.h"

namespace lumadex {

namespace {

constexpr const char* kNoSelection = "Please select wheel point !";
constexpr const char* kTooMany = "Too many wheel point,not more than 50";

void setPoint(WheelTable& table, int p, RamPair bit) {
    WheelRecord& r = table[static_cast<std::size_t>(p)];
    // The stored number is the position plus one, so position 7 becomes point 8.
    r.number = static_cast<std::uint8_t>(p + 1);
    r.ramAddress = bit.ramAddress;
    r.bitMask = bit.bitMask;
}

// "8 0x22,0x80": the point's number as the list counts from 1, and its bit.
std::string pointLabel(int position, RamPair bit) {
    return std::to_string(position + 1) + " " + GridCell::ramBitText(bit);
}

}  // namespace

WheelEditor::WheelEditor(ProjectDocument& document, PanelGrid& grid)
    : document_(document), grid_(grid) {}

std::vector<std::string> WheelEditor::lines() const {
    std::vector<std::string> out;
    for (int i = 0; i < count(); ++i) out.push_back(pointText(i));
    return out;
}

std::string WheelEditor::pointText(int position) const {
    // Positions outside the table read as the empty pair instead of indexing past it; positions
    // past count() but inside the table print whatever record is stored there.
    if (position < 0 || position >= kMaxWheelPoints) return GridCell::ramBitText({0, 0});
    return GridCell::ramBitText({at(position).ramAddress, at(position).bitMask});
}

EditOutcome WheelEditor::change(const std::string& label, int position,
                                const std::function<void(WheelTable&)>& edit, EditOutcome outcome) {
    // The edit runs inside the document's apply and returns the outcome the caller prepared, so
    // each command's resulting selection is fixed before the table changes.
    return document_.apply({label, DesignTable::Wheel, position}, [&](Project& p) {
        edit(p.wheelTable);
        return outcome;
    });
}

EditOutcome WheelEditor::add() {
    // The new point goes at index n, right after the last listed one.
    const int n = count();
    if (n >= kMaxWheelPoints) return EditOutcome::refuse(kTooMany);
    const RamPair bit = grid_.currentRamBit();
    return change(
        "Add Point " + pointLabel(n, bit), n, [&](WheelTable& t) { setPoint(t, n, bit); },
        EditOutcome::done(Selection::row(n)));
}

EditOutcome WheelEditor::update(int selected) {
    // The picked-bit check comes first, so with nothing picked the user hears about the bit even
    // when no row is selected.
    if (!grid_.ramBitPicked()) return EditOutcome::refuse("Please select new wheel point");
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const RamPair bit = grid_.currentRamBit();
    return change(
        "Update Point " + pointLabel(selected, bit), selected,
        [&](WheelTable& t) { setPoint(t, selected, bit); },
        EditOutcome::done(Selection::none(), Selection::row(selected)));
}

EditOutcome WheelEditor::insert(int selected) {
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const int n = count();
    if (n >= kMaxWheelPoints) return EditOutcome::refuse(kTooMany);
    const RamPair bit = grid_.currentRamBit();
    return change(
        "Insert Point " + pointLabel(selected, bit), selected,
        [&](WheelTable& t) {
            openRow(t, selected, n);
            setPoint(t, selected, bit);
        },
        EditOutcome::done(Selection::row(0)));
}

EditOutcome WheelEditor::remove(int selected) {
    if (!isListed(selected)) return EditOutcome::refuse("Please Select wheel to be deleted !");
    const int n = count();
    // The label reads the point before closeRow runs, so it names the point being removed.
    return change(
        "Clear Point " + pointLabel(selected, {at(selected).ramAddress, at(selected).bitMask}),
        selected, [&](WheelTable& t) { closeRow(t, selected, n); },
        EditOutcome::done(Selection::row(selected), Selection::row(selected)));
}

EditOutcome WheelEditor::clearAll(bool confirmed) {
    if (!confirmed) return EditOutcome::ask("Do you want to clear all wheel?");
    const int n = count();
    return change(
        "Clear ALL wheel points", -1,
        [&](WheelTable& t) {
            // Only the n listed records are reset; records past the count keep their contents.
            for (int i = 0; i < n; ++i) t[static_cast<std::size_t>(i)] = {};
        },
        EditOutcome::done(Selection::none()));
}

EditOutcome WheelEditor::show(int selected, ShowSequence& steps) const {
    // The sequence is emptied first, so every refusal leaves the caller with no step to play.
    steps.clear();
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const WheelRecord& r = at(selected);
    if (r.bitMask == 0) return EditOutcome::refuse("This Icon is empty!");
    // toggleStep may yield nothing, and the outcome is still done with the row selected and an
    // empty sequence.
    if (const auto step = toggleStep(grid_, {r.ramAddress, r.bitMask})) steps.push_back(*step);
    return EditOutcome::done(Selection::row(selected));
}

}  // namespace lumadex
