// What the RAM bit grid tells the window that mirrors it. Every call reports
// a state that really changed; the window only copies it into its controls.
#pragma once

#include "core/model/project.h"

namespace lumadex {

class PanelGridListener {
public:
    virtual ~PanelGridListener() = default;

    // Cell 0..511 went on or off; it is now the current RAM bit, which the
    // window shows in red in its RAM bit edits.
    virtual void cellChanged(int /*cell*/, bool /*on*/, RamPair /*currentRamBit*/) {}
    // A cell or an address label became usable or unusable by the user.
    virtual void cellEnabledChanged(int /*cell*/, bool /*enabled*/) {}
    virtual void addressEnabledChanged(int /*address*/, bool /*enabled*/) {}
    // An address label turned red (its row was switched on by a label click)
    // or back to blue.
    virtual void addressLitChanged(int /*address*/, bool /*lit*/) {}
};

}  // namespace lumadex
