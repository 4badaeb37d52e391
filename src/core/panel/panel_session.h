// The panel editor without its window: the design document it edits, the
// RAM bit grid with the display image, the driver and mode choice, one
// editor per page, and what the user picked that is no part of the design
// (the current RAM bit lives in the grid, the address the labels' menu was
// opened on here, the Text page's selection and marks in its editor).
//
// The pages of the panel editor take the session, so that none of them
// needs the window that holds them; lumadex-cli and tests drive the same
// objects without a window.
#pragma once

#include "core/board/board.h"
#include "core/board/receive_frame.h"
#include "core/edit/document_listener.h"
#include "core/edit/project_document.h"
#include "core/panel/char_editor.h"
#include "core/panel/cross_direct_editor.h"
#include "core/panel/font_editor.h"
#include "core/panel/icon_editor.h"
#include "core/panel/panel_grid.h"
#include "core/panel/panel_setup.h"
#include "core/panel/show_sequence.h"
#include "core/panel/text_editor.h"
#include "core/panel/wheel_editor.h"

namespace lumadex {

class PanelSession : private DocumentListener {
public:
    // The grid starts dark with every cell enabled; the session listens to
    // the document from here on.
    PanelSession(ProjectDocument& document, Board& board, ReceiveFrame& frame);
    ~PanelSession() override;

    PanelSession(const PanelSession&) = delete;
    PanelSession& operator=(const PanelSession&) = delete;

    ProjectDocument& document() { return document_; }
    const Project& project() const { return document_.project(); }
    Board& board() { return board_; }
    PanelGrid& grid() { return grid_; }
    PanelSetup& setup() { return setup_; }
    FontEditor& font() { return font_; }
    IconEditor& icons() { return icons_; }
    CharEditor& chars() { return chars_; }
    TextEditor& texts() { return texts_; }
    CrossDirectEditor& crossDirect() { return crossDirect_; }
    WheelEditor& wheel() { return wheel_; }

    // What a board that has just been connected again needs to show what the
    // grid shows: Set display mode with the header's modeSet and
    // keyScanSize, then the display image (PanelGrid::imageCommands).
    std::vector<BoardCommand> restoreCommands() const;

    // Plays a page's Show run on the grid, which lights the board: through
    // the playback when one is set, otherwise at once.
    void play(const ShowSequence& steps);
    // The playback of the pages' runs from here on; null for none. It must
    // outlive its use.
    void setPlayback(ShowPlayback* playback) { playback_ = playback; }

    // The address labels' menu was opened on the label of an address.
    void setMenuAddress(int address) { menuAddress_ = address; }
    int menuAddress() const { return menuAddress_; }
    // "Set as Cross Direct": the menu's address for the message selected on
    // the Text page, whatever page is showing; the message gets its mark.
    EditOutcome setAsCrossDirect();
    // "Clear All Cross Direct": the table emptied; the marks go with the
    // text list's refill.
    EditOutcome clearAllCrossDirect();

private:
    // An undo, a redo or a load: the "(Cross)" marks no longer say anything;
    // after a load the Text page's selection neither.
    void designChanged(const DesignChange& change) override;

    ProjectDocument& document_;
    Board& board_;
    PanelGrid grid_;
    PanelSetup setup_;
    FontEditor font_;
    IconEditor icons_;
    CharEditor chars_;
    TextEditor texts_;
    CrossDirectEditor crossDirect_;
    WheelEditor wheel_;
    ShowPlayback* playback_ = nullptr;
    int menuAddress_ = -1;
};

}  // namespace lumadex
