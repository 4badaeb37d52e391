// The choice of the driver IC and of its display mode in the panel editor.
// It changes driverIc and modeSet in the header (a step of the design
// document each), clears the display when the IC changes, resizes the grid
// to the new geometry and tells the board the mode. The window fills its
// lists from modeItems() and shows modeText().
#pragma once

#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/edit/project_document.h"
#include "core/model/project.h"
#include "core/panel/panel_grid.h"

namespace lumadex {

class PanelSetup {
public:
    PanelSetup(ProjectDocument& document, PanelGrid& grid, Board& board);

    // A click on the driver list item driverIc (0..4). Ignored (false) while
    // the refresh is suppressed, or for a position outside the
    // list. Otherwise, also for the IC already chosen: the display is cleared
    // with the old geometry (All segments 0, 0 with the active cells off
    // silently), the labels go blue and every cell still on goes off with its
    // own Write RAM byte; then the new IC takes its first mode as
    // selectDisplayMode(0) does.
    bool driverClick(int driverIc);

    // True while the panel editor refills its lists from the project, so
    // that the driver list does not take the refill for a click.
    bool refreshSuppressed() const { return refreshSuppressed_; }
    // Runs a refill with the flag set, putting back the value it had.
    template <typename Refill>
    void suppressed(Refill&& refill) {
        const bool saved = refreshSuppressed_;
        refreshSuppressed_ = true;
        refill();
        refreshSuppressed_ = saved;
    }

    // The segment kind (8 or 14) the Char and Text pages show. The Font
    // page's 8/14 box sets both with segmentSize; 14 at start.
    int charSegmentKind() const { return charSegmentKind_; }
    int textSegmentKind() const { return textSegmentKind_; }
    void setCharSegmentKind(int kind) { charSegmentKind_ = kind; }
    void setTextSegmentKind(int kind) { textSegmentKind_ = kind; }

    // Mode list item at a position chosen: modeSet becomes its mode value (0
    // for the LCD drivers), the grid takes the new extent and the board gets
    // Set display mode (modeSet, keyScanSize). A position outside the list
    // (no item selected) changes nothing and sends nothing (false).
    bool selectDisplayMode(int position);

    // Set display mode with the header's modeSet and keyScanSize, as a
    // project load sends it.
    void sendDisplayMode();

    // The mode list items of the current driver IC.
    std::vector<std::string> modeItems() const;
    // The position of the current modeSet in that list (0 when none matches).
    int modePosition() const;
    // modeSet as the mode box shows it, "0x03".
    std::string modeText() const;

private:
    const ProjectHeader& header() const { return document_.project().header; }

    ProjectDocument& document_;
    PanelGrid& grid_;
    Board& board_;
    bool refreshSuppressed_ = false;
    int charSegmentKind_ = 14;
    int textSegmentKind_ = 14;
};

}  // namespace lumadex
