// Plays the panel editor's Show runs step by step on a timer. Each stretch of
// steps up to a pause goes to the grid (and through it to the board) at once;
// a single-shot timer then waits the pause out while the program keeps
// painting, receiving and answering the user, and the run keeps the pace its
// pauses add up to. Nothing waits in a nested event
// loop, so a run can be watched in the panel view and stopped: stop() ends it
// between two stretches, nothing more is sent, and the display image stays as
// the run left it.
//
// A run that has no pause (one "Show Icon" press) is over before play()
// returns and never counts as playing.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <memory>

#include "core/panel/show_sequence.h"

namespace lumadex {
class Board;
class PanelGrid;
}  // namespace lumadex

class ShowRunner : public QObject, public lumadex::ShowPlayback {
    Q_OBJECT
public:
    ShowRunner(lumadex::PanelGrid& grid, lumadex::Board& board, QObject* parent = nullptr);
    ~ShowRunner() override;

    // Plays the steps before the first pause at once and the rest on the
    // timer. While a run plays, another is not taken: the controls that
    // start one are disabled then, and a call anyway changes nothing.
    void play(const lumadex::ShowSequence& steps) override;
    // Ends the run that plays, if any, before its next step.
    void stop();

    bool playing() const { return playing_; }
    // Steps played so far and all steps of the run that plays; 0 and 0
    // when none does.
    std::size_t stepIndex() const;
    std::size_t stepCount() const;

signals:
    // A run began to play (it waits for its first pause), or it ended.
    void playingChanged(bool playing);
    // After each stretch of steps while the run plays.
    void progressed(int step, int count);
    // stop() ended a run at this step.
    void stopped(int step, int count);

private:
    using Clock = std::chrono::steady_clock;

    // Plays the next stretch, then waits for its pause or ends the run.
    void advance();
    // How long the timer waits for a pause that begins now.
    std::chrono::milliseconds waitFor(std::chrono::microseconds pause);
    void finish();

    lumadex::PanelGrid& grid_;
    lumadex::Board& board_;
    std::unique_ptr<lumadex::ShowPlayer> player_;
    QTimer timer_;
    // When the pause under way is meant to end: the run keeps to the sum of
    // its pauses.
    Clock::time_point due_;
    bool playing_ = false;
};
