// What the design document tells those that show the design: once per step,
// what changed; and, for the undo machinery of the windows, how the history
// moved. Every call comes after the design and the history are in their new
// state.
#pragma once

#include "core/edit/design_change.h"

namespace lumadex {

class DocumentListener {
public:
    virtual ~DocumentListener() = default;

    // The design changed: one edit, one undo or redo of a step, or a load.
    // A view draws again what it shows of the tables the change touches.
    virtual void designChanged(const DesignChange& /*change*/) {}
    // A step was added after the current point of the history (the undone
    // steps after it, and the oldest beyond the limit, are gone).
    virtual void stepRecorded() {}
    // The history changed otherwise: cleared by a load, or a step
    // withdrawn. Whoever mirrors it reads it afresh.
    virtual void historyReset() {}
    // The current point of the history became the saved one.
    virtual void cleanMarked() {}
    // The design became different from what was last saved or loaded, or
    // the same again.
    virtual void unsavedChanged(bool /*unsaved*/) {}
};

}  // namespace lumadex
