// The RS232 line to the player board: the settings every open applies, the
// same for the program's link and for the command line's serial device.
#pragma once

namespace lumadex {

struct LineSettings {
    int baudRate = 115200;
    int dataBits = 8;
    int stopBits = 1;
    bool parity = false;       // no parity bit, and no parity check on input
    bool flowControl = false;  // neither RTS/CTS nor XON/XOFF; bytes pass raw
    // After the settings, DTR is raised, then RTS (where the device has them).
    bool raiseDtr = true;
    bool raiseRts = true;
};

inline constexpr LineSettings kBoardLine{};

}  // namespace lumadex
