// A Show run of a page as data: the cells it sets, where it turns the display
// off and the pauses between, each with its weight. Core makes the sequence
// from the project and the grid; the window and lumadex-cli play it through
// the same grid, and tests read it step by step without waiting.
//
// lumadex-cli show strings whole runs together from the same steps: a board
// command of its own (Set display mode first), "Turn All On" and "Turn All
// Off" as the buttons do them, and waits given in milliseconds (how long a
// lit panel is held, the interval between runs).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/board/board.h"

namespace lumadex {

class PanelGrid;

struct ShowStep {
    enum class Kind { SetCell, DisplayOff, Pause, Command, AllOn, AllOff, Wait };

    Kind kind = Kind::SetCell;
    int cell = 0;                         // SetCell: 0..511
    bool on = true;                       // SetCell: the state the cell is put into
    int weight = 0;                       // Pause: the weight (32, 64, 127, 128) of kPauseUnit
    std::uint8_t code = 0, a = 0, b = 0;  // Command: sent as it is
    std::chrono::milliseconds wait{0};    // Wait: how long

    static ShowStep set(int cell, bool on = true) {
        ShowStep s;
        s.cell = cell;
        s.on = on;
        return s;
    }
    static ShowStep displayOff() { return of(Kind::DisplayOff); }
    static ShowStep pause(int weight) {
        ShowStep s = of(Kind::Pause);
        s.weight = weight;
        return s;
    }
    static ShowStep command(std::uint8_t code, std::uint8_t a, std::uint8_t b) {
        ShowStep s = of(Kind::Command);
        s.code = code;
        s.a = a;
        s.b = b;
        return s;
    }
    // "Turn All On" and "Turn All Off" of the grid.
    static ShowStep allOn() { return of(Kind::AllOn); }
    static ShowStep allOff() { return of(Kind::AllOff); }
    static ShowStep waitFor(std::chrono::milliseconds duration) {
        ShowStep s = of(Kind::Wait);
        s.wait = duration;
        return s;
    }

    // Pause and Wait: how long the board is left alone after the step.
    std::chrono::microseconds duration() const;

    friend bool operator==(const ShowStep&, const ShowStep&) = default;

private:
    static ShowStep of(Kind kind) {
        ShowStep s;
        s.kind = kind;
        return s;
    }
};

using ShowSequence = std::vector<ShowStep>;

// Plays a sequence step by step without ever waiting itself: each advance()
// plays the steps up to and including the next pause or wait and says how
// long to leave the board alone before the next one, so that the caller
// decides how to wait (a sleep, a timer) and may stop in between.
//
// A cell is set exactly as a click would set it (so the board follows through
// Write RAM byte, and a cell already in the state sends nothing), DisplayOff
// is the grid's turnDisplayOff, AllOn and AllOff its "Turn All On" and "Turn
// All Off", and a Command goes to the board as it is.
class ShowPlayer {
public:
    // The player keeps its own copy of the steps.
    ShowPlayer(const ShowSequence& steps, PanelGrid& grid, Board& board);

    // Plays up to and including the next Pause or Wait and returns its
    // duration; zero when it reached the end (or was stopped) instead.
    std::chrono::microseconds advance();
    // True once every step was played, or after stop().
    bool finished() const { return stopped_ || next_ >= steps_.size(); }
    // Steps played so far, and all of them.
    std::size_t stepIndex() const { return next_; }
    std::size_t stepCount() const { return steps_.size(); }
    // Nothing more is played.
    void stop() { stopped_ = true; }

private:
    ShowSequence steps_;
    PanelGrid& grid_;
    Board& board_;
    std::size_t next_ = 0;
    bool stopped_ = false;
};

// Plays the whole sequence at once, pausing the board for each pause and wait
// (none for a duration of zero).
void playShow(const ShowSequence& steps, PanelGrid& grid, Board& board);

// What plays the Show runs of the panel editor's pages. Without one, a run
// plays at once with the board's own pauses (playShow); the program plays
// them step by step on a timer, so that they can be watched and stopped.
class ShowPlayback {
public:
    virtual ~ShowPlayback() = default;
    // Plays the run from its first step; the steps are copied.
    virtual void play(const ShowSequence& steps) = 0;
};

}  // namespace lumadex
