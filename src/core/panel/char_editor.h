// The Char page's rules over the two character-pattern tables: the list of
// pattern names, the segments a pattern lights in the preview, toggling a
// segment, and adding, clearing, renaming and deleting patterns. The page
// type (8 or 14) picks the table: Char8Table or Char14Table.
//
// Deleting a pattern keeps every text message showing the same characters:
// the cell references of the patterns after it drop by one with them. Every
// change goes through the design document as one step ("Add Char SEG_X").
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/edit/edit_outcome.h"
#include "core/edit/project_document.h"
#include "core/model/project.h"

namespace lumadex {

class CharEditor {
public:
    explicit CharEditor(ProjectDocument& document);

    // At most this many characters fit a pattern name.
    static constexpr int kNameLength = 20;

    // The names of the patterns of the kind's table, up to the first free
    // record.
    std::vector<std::string> names(int kind) const;
    // The pattern at a position of the kind's table; 0 outside the table.
    std::uint16_t pattern(int kind, int position) const;

    // The preview shapes a pattern lights on a digit of the kind, by their
    // names without the "ShapeC" prefix ("A", "G", "H1" .. "H4", ...). Only
    // bits below the kind are drawn; on an 8-segment digit bit 6 is the whole
    // middle bar (G and M) and bit 7 the one diagonal (H and N pieces).
    static std::vector<std::string> litShapes(std::uint16_t pattern, int kind);

    // A segment box (pattern bit 0..13) of the selected pattern turned on or
    // off. Without a selection nothing happens.
    EditOutcome setSegment(int kind, int selected, int bit, bool on);
    // "Add Char": a named pattern at the end of the table; selects it.
    EditOutcome addChar(int kind, std::string_view name);
    // "Clear Char": the selected pattern lights nothing.
    EditOutcome clearChar(int kind, int selected);
    // "Change Name": asks first; renames the selected pattern and keeps it
    // selected.
    EditOutcome changeName(int kind, int selected, std::string_view name, bool confirmed);
    // "Delete Char": refuses the basic patterns (up to SEG_CLEAN) and
    // patterns a text message uses; otherwise removes the pattern, moves the
    // texts' references after it down by one and selects the pattern before.
    EditOutcome deleteChar(int kind, int selected);

private:
    const CharTable& table(int kind) const { return document_.project().charTable(kind); }
    bool isSelected(int kind, int selected) const;
    // Runs a change of the kind's table (and the texts) as one step about a
    // pattern.
    EditOutcome change(const std::string& label, int kind, int position,
                       const std::function<void(Project&, CharTable&)>& edit, Selection select);

    ProjectDocument& document_;
};

}  // namespace lumadex
