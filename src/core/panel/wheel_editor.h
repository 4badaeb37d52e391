// The Wheel page's editor over WheelTable: the RAM bits of the disc wheel
// animation, in the order the firmware lights them. A selection argument is
// the selected row of the point list, -1 for none. Every change goes through
// the design document as one step ("Add Point 8 0x22,0x80").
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

inline constexpr int kMaxWheelPoints = 50;

class WheelEditor {
public:
    WheelEditor(ProjectDocument& document, PanelGrid& grid);

    // One line per point in use: "0x07,0x40".
    std::vector<std::string> lines() const;
    // The point at a position in the same form; a free position (or none)
    // reads "0x00,0x00".
    std::string pointText(int position) const;

    // "Add Point": the current RAM bit after the last point. select = it.
    EditOutcome add();
    // "Update Point": the selected point becomes the current RAM bit, once a
    // grid cell has changed state (until then no RAM bit was ever picked).
    // The list is left without a selection while the point stays shown:
    // select = none, line = the point.
    EditOutcome update(int selected);
    // "Insert Point": the current RAM bit before the selected point.
    // select = 0 (the page is refreshed as on entering it).
    EditOutcome insert(int selected);
    // "Clear Point": the point goes, the rest move up. select = the same row.
    EditOutcome remove(int selected);
    // "Clear ALL": asks first; every point goes.
    EditOutcome clearAll(bool confirmed);
    // "Show Point": the step that toggles the point's bit on the grid.
    EditOutcome show(int selected, ShowSequence& steps) const;

private:
    const Project& project() const { return document_.project(); }
    int count() const { return tableCount(project().wheelTable); }
    bool isListed(int selected) const { return selected >= 0 && selected < count(); }
    const WheelRecord& at(int p) const { return project().wheelTable[static_cast<std::size_t>(p)]; }
    // Runs a change of the point at a position as one step.
    EditOutcome change(const std::string& label, int position,
                       const std::function<void(WheelTable&)>& edit, EditOutcome outcome);

    ProjectDocument& document_;
    PanelGrid& grid_;
};

}  // namespace lumadex
