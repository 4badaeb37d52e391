// A Show run of a page as data: the cells it sets, where it turns the display
// off and the pauses between, each with its weight. Core makes the sequence
// from the project and the grid; the window and lumadex-cli play it through
// the same grid, and tests read it step by step without waiting.
#pragma once

#include <vector>

#include "core/board/board.h"

namespace lumadex {

class PanelGrid;

struct ShowStep {
    enum class Kind { SetCell, DisplayOff, Pause };

    Kind kind = Kind::SetCell;
    int cell = 0;    // SetCell: 0..511
    bool on = true;  // SetCell: the state the cell is put into
    int weight = 0;  // Pause: the weight (32, 64, 127, 128) of kPauseUnit

    static ShowStep set(int cell, bool on = true) { return {Kind::SetCell, cell, on, 0}; }
    static ShowStep displayOff() { return {Kind::DisplayOff, 0, false, 0}; }
    static ShowStep pause(int weight) { return {Kind::Pause, 0, false, weight}; }

    friend bool operator==(const ShowStep&, const ShowStep&) = default;
};

using ShowSequence = std::vector<ShowStep>;

// Plays the steps in order: a cell is set exactly as a click would set it (so
// the board follows through Write RAM byte, and a cell already in the state
// sends nothing), DisplayOff is the grid's turnDisplayOff, and a pause of
// weight w pauses the board for w units.
void playShow(const ShowSequence& steps, PanelGrid& grid, Board& board);

}  // namespace lumadex
