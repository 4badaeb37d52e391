// What the RAM bit grid tells those that mirror it (the panel editor's cells,
// a view of the lit panel). Every call reports a state that really changed;
// a listener only copies it into what it shows.
#pragma once

#include "core/model/project.h"

namespace lumadex {

class PanelGridListener {
public:
    virtual ~PanelGridListener() = default;

    // Cell 0..511 went on or off; it is now the current RAM bit, which the
    // panel editor shows in red in its RAM bit edits.
    virtual void cellChanged(int /*cell*/, bool /*on*/, RamPair /*currentRamBit*/) {}
    // A cell or an address label became usable or unusable by the user.
    virtual void cellEnabledChanged(int /*cell*/, bool /*enabled*/) {}
    virtual void addressEnabledChanged(int /*address*/, bool /*enabled*/) {}
    // An address label turned red (its row was switched on by a label click)
    // or back to blue.
    virtual void addressLitChanged(int /*address*/, bool /*lit*/) {}
};

}  // namespace lumadex
