/*
 * Renders the link state as the one status line the main window shows.
 */
#include "core/board/link_state.h"

namespace lumadex {

std::string linkStateText(const LinkState& state) {
    std::string text;
    switch (state.kind) {
        case LinkState::Kind::Open: return "Open on " + state.device;
        case LinkState::Kind::NoPort:
            text = "No port open";
            if (state.waiting) text += "; waiting for " + state.device;
            break;
        case LinkState::Kind::Lost:
            text = "Lost " + state.device;
            if (state.waiting) text += "; waiting for it to come back";
            break;
    }
    // Open returns before this, so only NoPort and Lost carry the unsent count; 1 gives "(1
    // byte)", 18 gives "(18 bytes)".
    if (state.unsentBytes > 0)
        text += "; nothing sent (" + std::to_string(state.unsentBytes) +
                (state.unsentBytes == 1 ? " byte)" : " bytes)");
    return text;
}

}  // namespace lumadex
