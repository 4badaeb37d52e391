// The direct-cross table: for a text message, up to eight RAM bytes that the
// firmware lights directly. A pair is taken from the display image of an
// address label's RAM byte ("Set as Cross Direct"); "Show Cross" lights
// every recorded byte bit by bit and marks the messages that have an entry.
// Every change goes through the design document as one step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/edit/edit_outcome.h"
#include "core/edit/project_document.h"
#include "core/model/project.h"
#include "core/panel/show_sequence.h"

namespace lumadex {

class PanelGrid;

class CrossDirectEditor {
public:
    explicit CrossDirectEditor(ProjectDocument& document);
    // A message's line in the text list with its mark: the name and
    // "   (Cross)".
    static std::string markedLine(std::string_view name);

    // "Set as Cross Direct" on the label of an address, for the selected
    // message: the message's record (or the first free one) gets the pair
    // (address, the display image byte at that address), and crossDirectSet
    // becomes 1. The page marks the message's line when it went through.
    EditOutcome setAsCrossDirect(int address, int message, const PanelGrid& grid);
    // "Clear All Cross Direct": every record zero, crossDirectSet 0; the text
    // list is refreshed, which removes the marks.
    EditOutcome clearAll();
    // "Show Cross": the cells of every recorded byte, bit 0x01 first, each
    // followed by a pause of 32, into steps; the messages to mark into marks
    // (records whose message no longer exists get none).
    EditOutcome showCross(ShowSequence& steps, std::vector<int>& marks) const;

    // A message of the design was deleted: its record goes, the records
    // after it move up, and the records of the messages after it follow them
    // down by one, so that every entry still belongs to the message it was
    // made for. With no record left, crossDirectSet becomes 0. Part of the
    // Text page's step that deletes the message.
    static void messageDeleted(Project& design, int message);

private:
    ProjectDocument& document_;
};

}  // namespace lumadex
