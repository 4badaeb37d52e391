// The Wheel page's editor over WheelTable: the RAM bits of the disc wheel
// animation, in the order the firmware lights them. A selection argument is
// the selected row of the point list, -1 for none.
#pragma once

#include <string>
#include <vector>

#include "core/model/project.h"
#include "core/panel/edit_outcome.h"
#include "core/panel/show_sequence.h"

namespace lumadex {

class PanelGrid;

inline constexpr int kMaxWheelPoints = 50;

class WheelEditor {
public:
    WheelEditor(Project& project, PanelGrid& grid);

    // One line per point in use: "0x07,0x40".
    std::vector<std::string> lines() const;
    // The point at a position in the same form; a free position (or none)
    // reads "0x00,0x00".
    std::string pointText(int position) const;

    // "Add Point": the current RAM bit after the last point. select = it.
    EditOutcome add();
    // "Update Point": the selected point becomes the current RAM bit.
    // gridChanged: some grid cell has changed state since the window was
    // made; until then the current RAM bit was never picked. select = the
    // point.
    EditOutcome update(int selected, bool gridChanged);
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
    int count() const { return tableCount(project_.wheelTable); }
    bool isListed(int selected) const { return selected >= 0 && selected < count(); }
    WheelRecord& at(int p) { return project_.wheelTable[static_cast<std::size_t>(p)]; }
    const WheelRecord& at(int p) const { return project_.wheelTable[static_cast<std::size_t>(p)]; }
    void setPoint(int p, RamPair bit);

    Project& project_;
    PanelGrid& grid_;
};

}  // namespace lumadex
