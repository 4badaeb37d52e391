// The one way a byte from or to the board is written for people: "0x" and two
// upper-case hexadecimal digits, as in the "Receive Data" list and the key
// windows' report boxes (0x0F, 0xF3).
#pragma once

#include <cstdint>
#include <string>

namespace lumadex {

std::string hexByte(std::uint8_t b);

// Writes the four characters of hexByte(b) to out, without allocating; for
// the receive path, which formats lines on demand.
void hexByteInto(std::uint8_t b, char out[4]);

}  // namespace lumadex
