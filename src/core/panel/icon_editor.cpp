/*
 * Carries out the Icon page's buttons on the project's icon table. Each command first checks the
 * selection, the name and the table's room, and returns a refusal or a question when a check
 * fails. Otherwise it hands one edit of IconTable to the design document through change(). Update
 * binds an icon to the grid's current RAM bit, and Show turns the icon's bit into a toggle step
 * for the grid.
 */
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

IconEditor::IconEditor(ProjectDocument& document, PanelGrid& grid)
    : document_(document), grid_(grid) {}

std::vector<std::string> IconEditor::names() const {
    std::vector<std::string> out;
    // Only the first count() records are in use, so the list stops there even though the table
    // holds kMaxIcons slots.
    for (int i = 0; i < count(); ++i) out.push_back(at(i).nameText());
    return out;
}

std::string IconEditor::bitText(int position) const {
    // Out-of-range positions return before at() is called, so at() only ever sees 0..kMaxIcons-1.
    if (position < 0 || position >= kMaxIcons || at(position).bitMask == 0) return "Empty";
    return GridCell::ramBitText({at(position).ramAddress, at(position).bitMask});
}

EditOutcome IconEditor::change(const std::string& label, int position,
                               const std::function<void(IconTable&)>& edit, Selection select) {
    // The edit runs inside the document's apply, labelled with the button text, the Icons table
    // and the position. This makes the whole change one step, and it always reports done with the
    // given selection once the edit has run.
    return document_.apply({label, DesignTable::Icons, position}, [&](Project& p) {
        edit(p.iconTable);
        return EditOutcome::done(select);
    });
}

EditOutcome IconEditor::update(int selected) {
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    // The bit is read before the edit starts, so the record takes the grid's current RAM bit as it
    // is at the click. That is 0,0 after Turn All Off, which leaves the icon unbound.
    const RamPair bit = grid_.currentRamBit();
    return change(
        "Update Icon " + at(selected).nameText(), selected,
        [&](IconTable& t) {
            t[static_cast<std::size_t>(selected)].ramAddress = bit.ramAddress;
            t[static_cast<std::size_t>(selected)].bitMask = bit.bitMask;
        },
        Selection::row(selected));
}

EditOutcome IconEditor::add(const std::string& name) {
    if (name.empty()) return EditOutcome::refuse(kNoName);
    const int n = count();
    // The new icon goes into slot n, the first one past the icons in use, so a full table of 100
    // is refused before any step is made.
    if (n >= kMaxIcons) return EditOutcome::refuse(kTooMany);
    return change(
        "Add Icon " + name, n,
        [&](IconTable& t) {
            IconRecord& r = t[static_cast<std::size_t>(n)];
            // Resetting the record first drops whatever the free slot held; number is 1-based, so
            // the fifth icon (n = 4) gets number 5.
            r = {};
            r.number = static_cast<std::uint8_t>(n + 1);
            r.setName(name);
        },
        Selection::row(n));
}

EditOutcome IconEditor::insert(int selected, const std::string& name) {
    if (name.empty()) return EditOutcome::refuse(kNoName);
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const int n = count();
    if (n >= kMaxIcons) return EditOutcome::refuse(kTooMany);
    return change(
        "Insert Icon " + name, selected,
        [&](IconTable& t) {
            // After openRow has made room at the selected row, that row is reset and numbered
            // selected + 1, so inserting before row 2 gives number 3.
            openRow(t, selected, n);
            IconRecord& r = t[static_cast<std::size_t>(selected)];
            r = {};
            r.number = static_cast<std::uint8_t>(selected + 1);
            r.setName(name);
        },
        Selection::row(selected));
}

EditOutcome IconEditor::remove(int selected) {
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const int n = count();
    // The label is built before the edit runs, while the record still holds the name being
    // deleted.
    return change(
        "Delete Icon " + at(selected).nameText(), selected,
        [&](IconTable& t) { closeRow(t, selected, n); }, Selection::row(selected));
}

EditOutcome IconEditor::clear(int selected) {
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    // Only the mask is zeroed, and that alone makes the icon unbound: bitText then shows "Empty"
    // and show refuses it.
    return change(
        "Clear Icon " + at(selected).nameText(), selected,
        [&](IconTable& t) { t[static_cast<std::size_t>(selected)].bitMask = 0; },
        Selection::row(selected));
}

EditOutcome IconEditor::clearAll(bool confirmed) {
    if (!confirmed) return EditOutcome::ask("Do you want to clean  all the Icon?");
    const int n = count();
    // Position -1 stands for the whole table rather than one row; only the n icons in use are
    // cleared.
    return change(
        "Clear All icons", -1,
        [&](IconTable& t) {
            for (int i = 0; i < n; ++i) t[static_cast<std::size_t>(i)].bitMask = 0;
        },
        Selection::row(0));
}

EditOutcome IconEditor::rename(int selected, const std::string& name, bool confirmed) {
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    if (name.empty()) return EditOutcome::refuse(kNoName);
    // The question comes only after both checks pass, so the user is never asked about an edit
    // that would be refused.
    if (!confirmed) return EditOutcome::ask("Do you want to change name of the Icon?");
    return change(
        "Change Name " + at(selected).nameText() + " to " + name, selected,
        [&](IconTable& t) { t[static_cast<std::size_t>(selected)].setName(name); },
        Selection::row(selected));
}

EditOutcome IconEditor::show(int selected, ShowSequence& steps) const {
    // steps is emptied first, so a refusal leaves nothing from an earlier run for the caller to
    // play.
    steps.clear();
    if (!isListed(selected)) return EditOutcome::refuse(kNoSelection);
    const IconRecord& r = at(selected);
    if (r.bitMask == 0) return EditOutcome::refuse("This Icon is empty!");
    // toggleStep may yield nothing; steps then stays empty, yet the outcome is still done.
    if (const auto step = toggleStep(grid_, {r.ramAddress, r.bitMask})) steps.push_back(*step);
    return EditOutcome::done(Selection::row(selected));
}

}  // namespace lumadex
