#include "app/panel/show_runner.h"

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
        // Never shorter than the pause asks: the board needs that long.
        timer_.start(std::chrono::ceil<std::chrono::milliseconds>(pause));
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

void ShowRunner::finish() {
    player_.reset();
    if (!playing_) return;
    playing_ = false;
    emit playingChanged(false);
}
