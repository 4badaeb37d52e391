#include "core/panel/show_sequence.h"

#include "core/panel/panel_grid.h"

namespace lumadex {

void playShow(const ShowSequence& steps, PanelGrid& grid, Board& board) {
    for (const ShowStep& step : steps) {
        switch (step.kind) {
            case ShowStep::Kind::SetCell: grid.setGridCell(step.cell, step.on); break;
            case ShowStep::Kind::DisplayOff: grid.turnDisplayOff(); break;
            case ShowStep::Kind::Pause: PauseWeight(board, step.weight); break;
        }
    }
}

}  // namespace lumadex
