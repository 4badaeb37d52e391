#include "app/panel/show_runner.h"

#include <algorithm>
#include <chrono>

#include "core/board/board.h"
#include "core/panel/panel_grid.h"

ShowRunner::ShowRunner(lumadex::PanelGrid& grid, lumadex::Board& board, QObject* parent)
    : QObject(parent), grid_(grid), board_(board) {
    timer_.setSingleShot(true);
    // A coarse timer may fire several milliseconds late; the board's pace is
    // made of pauses of 4 to 16 ms.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ShowRunner::advance);
}

ShowRunner::~ShowRunner() = default;

std::size_t ShowRunner::stepIndex() const {
    return player_ ? player_->stepIndex() : 0;
}

std::size_t ShowRunner::stepCount() const {
    return player_ ? player_->stepCount() : 0;
}

void ShowRunner::play(const lumadex::ShowSequence& steps) {
    if (player_) return;
    player_ = std::make_unique<lumadex::ShowPlayer>(steps, grid_, board_);
    due_ = Clock::now();
    advance();
}

void ShowRunner::stop() {
    if (!player_) return;
    timer_.stop();
    player_->stop();
    const int step = static_cast<int>(player_->stepIndex());
    const int count = static_cast<int>(player_->stepCount());
    finish();
    emit stopped(step, count);
}

void ShowRunner::advance() {
    while (player_ && !player_->finished()) {
        const std::chrono::microseconds pause = player_->advance();
        if (pause.count() <= 0) continue;
        board_.PauseBegins(pause);
        timer_.start(waitFor(pause));
        if (!playing_) {
            playing_ = true;
            emit playingChanged(true);
        }
        emit progressed(static_cast<int>(player_->stepIndex()),
                        static_cast<int>(player_->stepCount()));
        return;
    }
    finish();
}

std::chrono::milliseconds ShowRunner::waitFor(std::chrono::microseconds pause) {
    // Each pause ends where the one before should have ended, plus its own
    // length: a timer that fires a little late (a busy machine, a repaint)
    // takes the time from the next pause instead of slowing the whole run.
    // Never less than a quarter of the pause, so that a long hold-up (a
    // dialog, say) is not made up for by commands sent back to back.
    const Clock::time_point now = Clock::now();
    due_ = std::max(due_ + pause, now + pause / 4);
    // Whole milliseconds, rounded up: a timer fires no earlier than asked.
    return std::chrono::ceil<std::chrono::milliseconds>(due_ - now);
}

void ShowRunner::finish() {
    player_.reset();
    if (!playing_) return;
    playing_ = false;
    emit playingChanged(false);
}
