/*
 * Turns ShowStep data into grid and board actions. ShowPlayer walks the steps and stops at each
 * Pause or Wait to hand its duration back to the caller. playShow loops the player to the end and
 * waits on the board itself.
 */
#include "core/panel/show_sequence.h"

#include "core/panel/panel_grid.h"

namespace lumadex {

std::chrono::microseconds ShowStep::duration() const {
    switch (kind) {
        // A pause lasts weight times kPauseUnit, e.g. weight 128 gives 128 units; a zero or
        // negative weight or wait gives no time at all.
        case Kind::Pause: return weight > 0 ? kPauseUnit * weight : std::chrono::microseconds(0);
        case Kind::Wait: return wait.count() > 0 ? wait : std::chrono::microseconds(0);
        default: return std::chrono::microseconds(0);
    }
}

ShowPlayer::ShowPlayer(const ShowSequence& steps, PanelGrid& grid, Board& board)
    : steps_(steps), grid_(grid), board_(board) {}

std::chrono::microseconds ShowPlayer::advance() {
    while (!finished()) {
        // next_ moves past the step before it runs, so after a Pause returns, the next advance()
        // resumes with the step that follows it.
        const ShowStep& step = steps_[next_++];
        switch (step.kind) {
            case ShowStep::Kind::SetCell: grid_.setGridCell(step.cell, step.on); break;
            case ShowStep::Kind::DisplayOff: grid_.turnDisplayOff(); break;
            case ShowStep::Kind::Command:
                SendBoardCommand(board_, step.code, step.a, step.b);
                break;
            case ShowStep::Kind::AllOn: grid_.turnAllOn(); break;
            case ShowStep::Kind::AllOff: grid_.turnAllOff(); break;
            case ShowStep::Kind::Pause:
            case ShowStep::Kind::Wait: return step.duration();
        }
    }
    return std::chrono::microseconds(0);
}

void playShow(const ShowSequence& steps, PanelGrid& grid, Board& board) {
    ShowPlayer player(steps, grid, board);
    while (!player.finished()) {
        const std::chrono::microseconds pause = player.advance();
        if (pause.count() > 0) board.Pause(pause);
    }
}

}  // namespace lumadex
