/*
 * Keeps the steps in a deque, with index_ counting those done and cleanIndex_ marking the saved
 * point. Undo and redo move index_ and swap the step's patch with the design bytes, so the one
 * patch serves both directions.
 */
#include "core/edit/design_history.h"

#include <algorithm>
#include <utility>

namespace lumadex {

// A limit below 1 becomes 1, so record() keeps at least the step just made.
DesignHistory::DesignHistory(int limit) : limit_(std::max(1, limit)) {}

std::string DesignHistory::undoLabel() const {
    return canUndo() ? label(index_ - 1) : std::string();
}

std::string DesignHistory::redoLabel() const {
    return canRedo() ? label(index_) : std::string();
}

std::size_t DesignHistory::memoryUse() const {
    std::size_t bytes = 0;
    for (const Step& s : steps_) bytes += sizeof(Step) + s.label.capacity() + s.patch.memoryUse();
    return bytes;
}

void DesignHistory::record(std::string label, const DesignChange& change, BytePatch patch) {
    steps_.erase(steps_.begin() + index_, steps_.end());
    // The saved point lay on the steps just replaced: no undo reaches it now.
    if (cleanIndex_ > index_) cleanIndex_ = -1;
    Step step{std::move(label), change, std::move(patch)};
    step.change.cause = ChangeCause::Edit;
    steps_.push_back(std::move(step));
    ++index_;
    while (count() > limit_) {
        steps_.pop_front();
        --index_;
        // Dropping the oldest step shifts every index down by one; a clean point at 0 thus becomes
        // -1 and is no longer reachable.
        if (cleanIndex_ >= 0) --cleanIndex_;
    }
}

bool DesignHistory::undo(std::span<std::byte> image, DesignChange& change) {
    if (!canUndo()) return false;
    Step& step = steps_[static_cast<std::size_t>(--index_)];
    step.patch.swapWith(image);
    change = step.change;
    change.cause = ChangeCause::Undo;
    return true;
}

bool DesignHistory::redo(std::span<std::byte> image, DesignChange& change) {
    if (!canRedo()) return false;
    Step& step = steps_[static_cast<std::size_t>(index_++)];
    step.patch.swapWith(image);
    change = step.change;
    change.cause = ChangeCause::Redo;
    return true;
}

bool DesignHistory::withdraw(std::span<std::byte> image, DesignChange& change) {
    // Only a last, done step may go: with redo steps after it, pop_back would drop a different
    // step than the one undo took back.
    if (!canUndo() || canRedo()) return false;
    undo(image, change);
    steps_.pop_back();
    if (cleanIndex_ > index_) cleanIndex_ = -1;
    return true;
}

void DesignHistory::clear() {
    steps_.clear();
    index_ = 0;
    cleanIndex_ = 0;
}

}  // namespace lumadex
