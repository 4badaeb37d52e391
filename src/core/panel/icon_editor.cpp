#include "core/panel/icon_editor.h"

#include "core/panel/grid_cell.h"
#include "core/panel/panel_grid.h"
#include "core/panel/ram_bit_show.h"
#include "core/panel/table_rows.h"

namespace lumadex {

namespace {

constexpr const char* kNoSelection = "Please select Icon from Icon List";
constexpr const char* kNoName = "Please input new icon Name!";
constexpr const char* kTooMany = "Too many Icon,not more than 100";

}  // namespace

IconEditor::IconEditor(Project& project, PanelGrid& grid) : project_(project), grid_(grid) {}

std::vector<std::string> IconEditor::names() const {
    std::vector<std::string> out;
    for (int i = 0; i < count(); ++i) out.push_back(at(i).nameText());
    return out;
}

std::string IconEditor::bitText(int position) const {
    if (position < 0 || position >= kMaxIcons || at(position).bitMask == 0) return "Empty";
    return GridCell::ramBitText({at(position).ramAddress, at(position).bitMask});
}

EditOutcome IconEditor::update(int selected) {
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const RamPair bit = grid_.currentRamBit();
    at(selected).ramAddress = bit.ramAddress;
    at(selected).bitMask = bit.bitMask;
    return EditOutcome::done(true, selected);
}

EditOutcome IconEditor::add(const std::string& name) {
    if (name.empty()) return EditOutcome::refuse(kNoName);
    const int n = count();
    if (n >= kMaxIcons) return EditOutcome::refuse(kTooMany);
    IconRecord& r = at(n);
    r = {};
    r.number = static_cast<std::uint8_t>(n + 1);
    r.setName(name);
    return EditOutcome::done(true, n);
}

EditOutcome IconEditor::insert(int selected, const std::string& name) {
    if (name.empty()) return EditOutcome::refuse(kNoName);
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const int n = count();
    if (n >= kMaxIcons) return EditOutcome::refuse(kTooMany);
    openRow(project_.iconTable, selected, n);
    IconRecord& r = at(selected);
    r = {};
    r.number = static_cast<std::uint8_t>(selected + 1);
    r.setName(name);
    return EditOutcome::done(true, selected);
}

EditOutcome IconEditor::remove(int selected) {
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    closeRow(project_.iconTable, selected, count());
    return EditOutcome::done(true, selected);
}

EditOutcome IconEditor::clear(int selected) {
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    at(selected).bitMask = 0;
    return EditOutcome::done(true, selected);
}

EditOutcome IconEditor::clearAll(bool confirmed) {
    if (!confirmed) return EditOutcome::ask("Do you want to clean  all the Icon?");
    for (int i = 0; i < count(); ++i) at(i).bitMask = 0;
    return EditOutcome::done(true, 0);
}

EditOutcome IconEditor::rename(int selected, const std::string& name, bool confirmed) {
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    if (name.empty()) return EditOutcome::refuse(kNoName);
    if (!confirmed) return EditOutcome::ask("Do you want to change name of the Icon?");
    at(selected).setName(name);
    return EditOutcome::done(true, selected);
}

EditOutcome IconEditor::show(int selected, ShowSequence& steps) const {
    steps.clear();
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const IconRecord& r = at(selected);
    if (r.bitMask == 0) return EditOutcome::refuse("This Icon is empty!");
    if (const auto step = toggleStep(grid_, {r.ramAddress, r.bitMask})) steps.push_back(*step);
    return EditOutcome::done(false, selected);
}

}  // namespace lumadex
