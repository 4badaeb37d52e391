#include "core/panel/wheel_editor.h"

#include "core/panel/grid_cell.h"
#include "core/panel/panel_grid.h"
#include "core/panel/ram_bit_show.h"
#include "core/panel/table_rows.h"

namespace lumadex {

namespace {

constexpr const char* kNoSelection = "Please select wheel point !";
constexpr const char* kTooMany = "Too many wheel point,not more than 50";

}  // namespace

WheelEditor::WheelEditor(Project& project, PanelGrid& grid) : project_(project), grid_(grid) {}

std::vector<std::string> WheelEditor::lines() const {
    std::vector<std::string> out;
    for (int i = 0; i < count(); ++i) out.push_back(pointText(i));
    return out;
}

std::string WheelEditor::pointText(int position) const {
    if (position < 0 || position >= kMaxWheelPoints) return GridCell::ramBitText({0, 0});
    return GridCell::ramBitText({at(position).ramAddress, at(position).bitMask});
}

void WheelEditor::setPoint(int p, RamPair bit) {
    at(p).number = static_cast<std::uint8_t>(p + 1);
    at(p).ramAddress = bit.ramAddress;
    at(p).bitMask = bit.bitMask;
}

EditOutcome WheelEditor::add() {
    const int n = count();
    if (n >= kMaxWheelPoints) return EditOutcome::refuse(kTooMany);
    setPoint(n, grid_.currentRamBit());
    return EditOutcome::done(true, n);
}

EditOutcome WheelEditor::update(int selected, bool gridChanged) {
    if (!gridChanged) return EditOutcome::refuse("Please select new wheel point");
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    setPoint(selected, grid_.currentRamBit());
    return EditOutcome::done(true, selected);
}

EditOutcome WheelEditor::insert(int selected) {
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const int n = count();
    if (n >= kMaxWheelPoints) return EditOutcome::refuse(kTooMany);
    openRow(project_.wheelTable, selected, n);
    setPoint(selected, grid_.currentRamBit());
    return EditOutcome::done(true, 0);
}

EditOutcome WheelEditor::remove(int selected) {
    if (!isListed(selected)) return EditOutcome::refuse("Please Select wheel to be deleted !");
    closeRow(project_.wheelTable, selected, count());
    return EditOutcome::done(true, selected);
}

EditOutcome WheelEditor::clearAll(bool confirmed) {
    if (!confirmed) return EditOutcome::ask("Do you want to clear all wheel?");
    const int n = count();
    for (int i = 0; i < n; ++i) at(i) = {};
    return EditOutcome::done(true, -1);
}

EditOutcome WheelEditor::show(int selected, ShowSequence& steps) const {
    steps.clear();
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const WheelRecord& r = at(selected);
    if (r.bitMask == 0) return EditOutcome::refuse("This Icon is empty!");
    if (const auto step = toggleStep(grid_, {r.ramAddress, r.bitMask})) steps.push_back(*step);
    return EditOutcome::done(false, selected);
}

}  // namespace lumadex
