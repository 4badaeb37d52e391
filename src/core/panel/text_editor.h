// The Text page's rules over TextTable: the message list, the character
// array of a message (one line per cell the panel shows), putting characters
// into cells, the segment-size warnings, and the two Show runs that light a
// message or one of its characters through the digit positions.
//
// A cell lights on the digit position numbered cell + 1: each set pattern
// bit j goes to the position's segment slot SegmentSlotOrder[j].
//
// Every change goes through the design document as one step ("Delete Txt
// open"). The editor also holds what the page shows beyond the design: the
// message selected in the list, which the address labels' menu uses from any
// page, and the "(Cross)" marks of the list, which last until the list is
// filled again.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/edit/edit_outcome.h"
#include "core/edit/project_document.h"
#include "core/model/project.h"
#include "core/panel/show_sequence.h"

namespace lumadex {

class TextEditor {
public:
    explicit TextEditor(ProjectDocument& document);

    // At most this many characters fit a message name.
    static constexpr int kNameLength = 19;

    // The message names, up to the first free record.
    std::vector<std::string> names() const;
    // The pattern names of the character table of the selector kind (8 or
    // 14); line c is pattern position c.
    std::vector<std::string> characterNames(int kind) const;
    // One line per cell the panel shows ("(3) SEG_CHAR_S  (14)"), for the
    // message at a position (a free record lists blank cells).
    std::vector<std::string> arrayLines(int message) const;
    // How a cell value is listed: "SEG_CHAR_" for 0 and 100, a pattern name
    // with "  (8)" or "  (14)", or "0x" and two hex digits for a value past
    // the tables.
    std::string cellText(std::uint8_t value) const;
    // The cells a message uses: digitCount, at most 20.
    int usedCells() const;

    // Set when the user selects a message; while it is set, the next fill
    // of the character array warns once about a cell of the other segment
    // size.
    bool justSelected() const { return justSelected_; }
    // The array line the last operation selects; -1 for none.
    int cellToSelect() const { return cellToSelect_; }

    // The message selected in the text list; -1 for none. The page keeps it
    // up to date, whoever selects.
    int selectedMessage() const { return selectedMessage_; }
    void setSelectedMessage(int message) { selectedMessage_ = message; }

    // The messages whose list line carries the "(Cross)" mark. Every fill of
    // the text list (an operation of the page, entering it) takes them away;
    // "Show Cross" and "Set as Cross Direct" put them.
    const std::set<int>& crossMarks() const { return crossMarks_; }
    void markCross(int message) { crossMarks_.insert(message); }
    void clearCrossMarks() { crossMarks_.clear(); }
    // The lines of the text list: the names, marked ones with "   (Cross)".
    std::vector<std::string> listLines() const;

    // The page became active: the array of message 0 is filled and the
    // marks go.
    EditOutcome enterPage();
    // A message selected in the list: the array is filled, cell 0 selected.
    EditOutcome selectMessage(int message);
    // A line of the character array clicked: it is the selected cell only
    // while a message is selected.
    EditOutcome selectCell(int message, int cell);
    // "Add Text": a named message with blank cells at the end.
    EditOutcome addText(std::string_view name);
    // "Delete Txt ": asks first, then removes the selected message; its
    // direct-cross entry goes with it and the others follow their messages.
    EditOutcome deleteText(int message, bool confirmed);
    // "Change Name": refuses an empty name, asks, then renames.
    EditOutcome changeName(int message, std::string_view name, bool confirmed);
    // "Clear Txt": every cell of the selected message blank.
    EditOutcome clearText(int message);
    // "Clear All": asks, then every cell of every message blank; message 0
    // and cell 0 are selected.
    EditOutcome clearAll(int message, bool confirmed);
    // "Update Char": the selected character of the selector kind into the
    // selected cell; the next cell is selected, none after the last.
    EditOutcome updateChar(int message, int cell, int character, int kind);
    // "Clear Char": the selected cell blank. A cell without a message is
    // ignored.
    EditOutcome clearChar(int message, int cell);

    // "Show Text": the display off and a pause of 64 always; then, with a
    // message selected, every non-blank cell lit segment by segment with a
    // pause of 128 after each. A refusal is shown after the steps ran.
    EditOutcome showText(int message, ShowSequence& steps) const;
    // "Show Char": the selected cell's segments with a pause of 32 after
    // each, on top of what is lit, and the two lines of its RAM bits
    // ("(08,01),(09,01)," for bits A to H, then the rest). Accepted with no
    // lines when the cell is blank or has no digit position.
    EditOutcome showChar(int message, int cell, ShowSequence& steps,
                         std::vector<std::string>& lines) const;

private:
    const Project& project() const { return document_.project(); }
    bool isMessage(int message) const;
    // Runs a change of the texts as one step about a message; an accepted
    // one fills the list again, which takes the marks away.
    EditOutcome change(const std::string& label, int message,
                       const std::function<void(Project&)>& edit, EditOutcome outcome);
    // The fill of the character array's warning check: at most one warning
    // per selection, for the first cell of the other segment size.
    EditOutcome filled(int message, EditOutcome outcome);
    // The pattern a cell value shows; false past the tables.
    bool cellPattern(std::uint8_t value, std::uint16_t& pattern) const;
    // The digit position numbered cell + 1 among the first digitCount; null
    // when there is none.
    const DigitRecord* digitOf(int cell) const;
    // Lights a cell holding a value into steps, each segment followed by a
    // pause of the weight; with lines, also lists its RAM bits there.
    void lightCell(std::uint8_t value, int cell, int weight, ShowSequence& steps,
                   std::vector<std::string>* lines) const;

    ProjectDocument& document_;
    bool justSelected_ = false;
    int cellToSelect_ = -1;
    int selectedMessage_ = -1;
    std::set<int> crossMarks_;
};

}  // namespace lumadex
