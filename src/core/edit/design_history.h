// The history of the design: the steps made through the write path, each
// with its label, what it changed and the bytes it changed, the point where
// the design now stands among them (steps before it are done, those after it
// undone) and the step at which the design was last saved or loaded.
//
// A step keeps only the bytes that differ between the design before and
// after it, so a long history of small edits stays small. The history keeps
// the newest steps up to its limit and drops the oldest beyond it.
//
// ProjectDocument owns the history and is the only one that changes it;
// everyone else reads it: the History window lists the labels, the Undo and
// Redo buttons name the steps next to the current point.
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <string>

#include "core/edit/byte_patch.h"
#include "core/edit/design_change.h"

namespace lumadex {

class DesignHistory {
public:
    static constexpr int kDefaultLimit = 1000;

    explicit DesignHistory(int limit = kDefaultLimit);

    // The most steps kept.
    int limit() const { return limit_; }
    // The steps kept, the oldest first.
    int count() const { return static_cast<int>(steps_.size()); }
    // How many of them are done: 0 (all undone) .. count().
    int index() const { return index_; }
    // The index at which the design is as last saved or loaded; -1 when
    // that point was dropped or lies on a branch a new edit replaced.
    int cleanIndex() const { return cleanIndex_; }
    bool atCleanIndex() const { return index_ == cleanIndex_; }

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < count(); }
    // The label of step i (0 .. count()-1): "Add Icon PLAY".
    const std::string& label(int i) const { return steps_[static_cast<std::size_t>(i)].label; }
    // What step i changed, with cause Edit.
    const DesignChange& change(int i) const { return steps_[static_cast<std::size_t>(i)].change; }
    // The labels of the step undo would take back and redo would make;
    // empty when there is none.
    std::string undoLabel() const;
    std::string redoLabel() const;

    // The memory the kept steps use, bytes and labels with their
    // bookkeeping.
    std::size_t memoryUse() const;

    // ---- for ProjectDocument ----------------------------------------------
    // A new step after the current point: the undone steps after it go, and
    // the oldest step when the limit is passed. `patch` turns the design
    // after the step back into the design before it.
    void record(std::string label, const DesignChange& change, BytePatch patch);
    // Takes the step before the current point back in `image` (the design's
    // bytes); false when there is none. Returns what it changed through
    // `change` (with cause Undo).
    bool undo(std::span<std::byte> image, DesignChange& change);
    // Makes the step after the current point again in `image`.
    bool redo(std::span<std::byte> image, DesignChange& change);
    // Undoes the last step and forgets it, as if it had never been made;
    // the steps after the current point must be none. False when there is
    // no step to take back.
    bool withdraw(std::span<std::byte> image, DesignChange& change);
    // No steps; the current point is the clean point.
    void clear();
    // The design as it stands now is the saved one.
    void markClean() { cleanIndex_ = index_; }

private:
    struct Step {
        std::string label;
        DesignChange change;
        // Swapped with the design: holds the bytes before the step while it
        // is done, the bytes after it while it is undone.
        BytePatch patch;
    };

    int limit_;
    std::deque<Step> steps_;
    int index_ = 0;
    int cleanIndex_ = 0;
};

}  // namespace lumadex
