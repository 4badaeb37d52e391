/*
 * Builds the grid and every page editor over one document, board and receive frame, and ties
 * together actions that span pages. These are the playback of Show runs, the restore command list,
 * Cross Direct edits that update the Text page's marks, and the reaction to document changes not
 * caused by an edit.
 */
#include "core/panel/panel_session.h"

namespace lumadex {

PanelSession::PanelSession(ProjectDocument& document, Board& board, ReceiveFrame& frame)
    : document_(document),
      board_(board),
      grid_(document.project().header, board, frame),
      setup_(document, grid_, board),
      font_(document, grid_, setup_),
      icons_(document, grid_),
      chars_(document),
      texts_(document),
      crossDirect_(document),
      wheel_(document, grid_) {
    // Registered last, once every member exists.
    document_.addListener(this);
}

PanelSession::~PanelSession() {
    document_.removeListener(this);
}

void PanelSession::play(const ShowSequence& steps) {
    // playback_ is a raw pointer the session does not own; without one the run is played on the
    // grid at once.
    if (playback_)
        playback_->play(steps);
    else
        playShow(steps, grid_, board_);
}

std::vector<BoardCommand> PanelSession::restoreCommands() const {
    const ProjectHeader& header = document_.project().header;
    // Set display mode comes first, so the mode is sent before any image byte.
    std::vector<BoardCommand> commands{{kCmdSetDisplayMode, header.modeSet, header.keyScanSize}};
    const std::vector<BoardCommand> image = grid_.imageCommands();
    commands.insert(commands.end(), image.begin(), image.end());
    return commands;
}

EditOutcome PanelSession::setAsCrossDirect() {
    const int message = texts_.selectedMessage();
    EditOutcome outcome = crossDirect_.setAsCrossDirect(menuAddress_, message, grid_);
    // The mark is added only when the edit was accepted and changed the table, so a refused edit
    // or one that changes nothing leaves the marks alone.
    if (outcome.accepted() && outcome.changed) texts_.markCross(message);
    return outcome;
}

EditOutcome PanelSession::clearAllCrossDirect() {
    EditOutcome outcome = crossDirect_.clearAll();
    if (outcome.accepted()) texts_.clearCrossMarks();
    return outcome;
}

void PanelSession::designChanged(const DesignChange& change) {
    // Plain edits keep the marks; every other cause clears them.
    if (change.cause == ChangeCause::Edit) return;
    texts_.clearCrossMarks();
    // A row of the old design names nothing in a loaded one.
    if (change.cause == ChangeCause::Load) {
        // -1 stands for no message, and -1, -1 for no cell.
        texts_.setSelectedMessage(-1);
        texts_.selectCell(-1, -1);
    }
}

}  // namespace lumadex
