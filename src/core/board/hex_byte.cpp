/*
 * Formats bytes as "0x" plus two upper-case hex digits.
 */
#include "core/board/hex_byte.h"

namespace lumadex {

void hexByteInto(std::uint8_t b, char out[4]) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out[0] = '0';
    out[1] = 'x';
    // High nibble first: 243 gives 'F' then '3', so "0xF3".
    out[2] = kDigits[b >> 4];
    out[3] = kDigits[b & 0x0F];
}

std::string hexByte(std::uint8_t b) {
    char text[4];
    hexByteInto(b, text);
    return std::string(text, sizeof text);
}

}  // namespace lumadex
