// A serial device opened the way the program's link opens a port: raw bytes
// with the board's line settings (lumadex::kBoardLine), then DTR and RTS
// raised where the device has them (a pseudo-terminal has neither).
#pragma once

#include <string>

namespace lumadex::cli {

// The open file descriptor, or -1 with `error` saying why (the device cannot
// be opened, or it is no serial line and takes no line settings).
int openSerialDevice(const std::string& path, std::string& error);

}  // namespace lumadex::cli
