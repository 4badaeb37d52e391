// The Icon page's editor over IconTable: the named single-bit indicators of
// the panel, each bound to one RAM bit (bitMask 0: not bound yet). A
// selection argument is the selected row of the icon list, -1 for none.
// Every change goes through the design document as one step named after the
// button and the icon ("Add Icon PLAY").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/edit/edit_outcome.h"
#include "core/edit/project_document.h"
#include "core/model/project.h"
#include "core/panel/show_sequence.h"

namespace lumadex {

class PanelGrid;

inline constexpr int kMaxIcons = 100;
// Longest name the name edit takes: the field less its terminating NUL.
inline constexpr int kIconNameLength = sizeof(IconRecord::name) - 1;

class IconEditor {
public:
    IconEditor(ProjectDocument& document, PanelGrid& grid);

    // Names of the icons in use, in table order.
    std::vector<std::string> names() const;
    // The bit display of the icon at a position: "0x0B,0x80", or "Empty"
    // when it has no bit (also for a free position or none).
    std::string bitText(int position) const;

    // "Update Icon": the selected icon takes the current RAM bit.
    EditOutcome update(int selected);
    // "Add Icon": a new unbound icon after the last. select = it.
    EditOutcome add(const std::string& name);
    // "Insert Icon": a new unbound icon before the selected one. select = it.
    EditOutcome insert(int selected, const std::string& name);
    // "Delete Icon": the icon goes, the rest move up. select = the same row
    // (past the end when the last icon went).
    EditOutcome remove(int selected);
    // "Clear Icon": the icon loses its bit mask; its address stays.
    EditOutcome clear(int selected);
    // "Clear All": asks first; every icon loses its bit mask. select = 0.
    EditOutcome clearAll(bool confirmed);
    // "Change Name": asks first. select = the icon.
    EditOutcome rename(int selected, const std::string& name, bool confirmed);
    // "Show Icon": the step that toggles the icon's bit on the grid.
    EditOutcome show(int selected, ShowSequence& steps) const;

private:
    const Project& project() const { return document_.project(); }
    int count() const { return tableCount(project().iconTable); }
    bool isListed(int selected) const { return selected >= 0 && selected < count(); }
    const IconRecord& at(int p) const { return project().iconTable[static_cast<std::size_t>(p)]; }
    // Runs a change of the icon at a position as one step.
    EditOutcome change(const std::string& label, int position,
                       const std::function<void(IconTable&)>& edit, Selection select);

    ProjectDocument& document_;
    PanelGrid& grid_;
};

}  // namespace lumadex
