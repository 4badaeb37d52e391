// The state of the serial link as the main window shows it at all times:
// which port is open, or that none is, or that the open one was lost (and
// whether the link waits for it to come back); and, while no port is open,
// that commands given meanwhile went nowhere.
#pragma once

#include <cstdint>
#include <string>

namespace lumadex {

struct LinkState {
    enum class Kind { NoPort, Open, Lost };

    Kind kind = Kind::NoPort;
    // The open or the lost port, or the one waited for.
    std::string device;
    // The link opens the port by itself when it is (back) there.
    bool waiting = false;
    // Bytes of commands given since the link was last open, none of which
    // was sent.
    std::uint64_t unsentBytes = 0;
};

// One line: "No port open" (or "No port open; waiting for /dev/ttyUSB0"),
// "Open on /dev/ttyUSB0", "Lost /dev/ttyUSB0; waiting for it to come back",
// with "; nothing sent (18 bytes)" while commands go nowhere.
std::string linkStateText(const LinkState& state);

}  // namespace lumadex
