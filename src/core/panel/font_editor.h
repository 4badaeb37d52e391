// The Font page's editor over DigitTable: the digit positions of the panel,
// each binding its segment slots A B C D E F G H J K M N P R to RAM bits,
// with the segment-define mask that says which segments the digit has. It
// also holds the page's clipboard for Copy and Paste and sets the segment
// size the Char and Text pages follow.
//
// A record argument is the selected row of the digit list (-1 for none), a
// line argument the selected row of the segment list (-1 for none); each row
// is the record or slot of the same number. Every change goes through the
// design document as one step named after the button and the digit
// ("Assign Seg SEG_HR (A)"); an outcome's select is the digit list's row,
// its line the segment list's.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/edit/edit_outcome.h"
#include "core/edit/project_document.h"
#include "core/model/project.h"
#include "core/panel/segment_figure.h"
#include "core/panel/show_sequence.h"

namespace lumadex {

class PanelGrid;
class PanelSetup;

inline constexpr int kMaxDigits = 20;
// Longest name the name edit takes: the field less its terminating NUL.
inline constexpr int kDigitNameLength = sizeof(DigitRecord::name) - 1;

class FontEditor {
public:
    FontEditor(ProjectDocument& document, PanelGrid& grid, PanelSetup& setup);

    // ---- what the page shows ----------------------------------------------
    // Names of the records before the first free one, at most digitCount and
    // never more than 20.
    std::vector<std::string> names() const;
    // Slots shown and used: segmentSize, at most 14.
    int slotCount() const;
    // One line per slot: "0x08,0x01  (A)", or "Empty  (A)" for an empty pair.
    std::vector<std::string> segmentLines(int record) const;
    std::uint16_t segmentMask(int record) const;
    // The segment-define boxes for a mask: box j on for every set bit j below
    // the slot count.
    std::array<bool, kSegmentSlots> defineBoxes(std::uint16_t mask) const;
    // The shapes lit for a mask: for every set bit j below segmentSize, its
    // row of the 14-segment drawing, or of the 8-segment drawing when
    // segmentSize is not 14.
    std::bitset<kFigureShapes> litShapes(std::uint16_t mask) const;
    static std::string_view shapeName(int shape);  // "ShapeA" .. "ShapeR4"
    // Caption of the define box of mask bit j ("A", ..., "M", "J", ...).
    static std::string defineBoxCaption(int bit);
    // The position a record shows in the position box: its number - 1 (-1
    // for a free record or none).
    int position(int record) const;
    // The item of the digit-count box for digitCount, -1 when above 20.
    int digitCountItem() const;
    // The item of the 8/14 box: 0 "8 seg" for segmentSize 8, else 1 "14 seg".
    int segmentSizeItem() const;

    // ---- operations ---------------------------------------------------------
    // A segment-define box of mask bit j clicked into state on: the selected
    // record's mask follows. No selection: nothing.
    EditOutcome setDefineBit(int record, int bit, bool on);
    // The 8/14 box: item 0 sets segmentSize 8, item 1 14, and both the Char
    // and Text pages' segment kinds with it. select = 0 (record 0 shown),
    // line = 0.
    EditOutcome chooseSegmentSize(int item);
    // "Assign Seg": the slot of the line takes the current RAM bit as it is.
    // The same line stays selected.
    EditOutcome assignSegment(int record, int line);
    // "Clean Seg": the slot of the line becomes empty; the segment list is
    // left without a selection.
    EditOutcome cleanSegment(int record, int line);
    // "ShowSeg": the step that toggles the slot's bit; line = the next
    // segment line when there is one, else keep.
    EditOutcome showSegment(int record, int line, ShowSequence& steps) const;
    // "ShowFont": every bound slot on, in slot order, with a pause of weight
    // 127 after every slot, bound or not; nothing goes off first.
    EditOutcome showFont(int record, ShowSequence& steps) const;
    // "Copy": the record's 14 pairs to the clipboard; the current RAM bit
    // loses its mask, so that the target's segment A must be clicked.
    EditOutcome copy(int record);
    // "Paste": the clipboard's pairs onto the record, moved by the distance
    // from the clipboard's segment A to the current RAM bit. Empty pairs
    // arrive empty (0,0); when any other pair would leave the RAM, nothing
    // changes. Afterwards the clipboard and the current RAM bit's mask are
    // empty. line = 0.
    EditOutcome paste(int record);
    // "Add": a new record with the name after the last one. select = it,
    // with no segment line.
    EditOutcome add(const std::string& name);
    // "Insert ": a new record with the name at the selected position.
    EditOutcome insert(int record, const std::string& name);
    // "Delete ": the record goes, the rest move up. select = 0.
    EditOutcome remove(int record);
    // "Rename". select = the record.
    EditOutcome rename(int record, const std::string& name);
    // The position box chose q for the selected record. After a move
    // select = q; when nothing moves the list is left without a selection
    // (none); when q is beyond digitCount nothing happens at all (keep).
    EditOutcome moveTo(int record, int q);

    // The clipboard (empty pairs at start).
    const std::array<RamPair, kSegmentSlots>& clipboard() const { return clipboard_; }

private:
    bool isListed(int record) const;
    bool isLine(int line) const { return line >= 0 && line < slotCount(); }
    const Project& project() const { return document_.project(); }
    int freeRecord() const { return firstFree(project().digitTable); }
    bool full() const;
    const DigitRecord& at(int record) const {
        return project().digitTable[static_cast<std::size_t>(record)];
    }
    // Runs a change of the digit table (and the counts of the header) as one
    // step about a record.
    EditOutcome change(const std::string& label, int record,
                       const std::function<void(Project&)>& edit, EditOutcome outcome);

    ProjectDocument& document_;
    PanelGrid& grid_;
    PanelSetup& setup_;
    std::array<RamPair, kSegmentSlots> clipboard_{};
};

}  // namespace lumadex
