/*
 * Converts between grid cell numbers and the (RAM address, bit mask) pairs they stand for, and
 * builds from them the control names, tooltips, captions and bit texts the grid shows.
 */
#include "core/panel/grid_cell.h"

#include <bit>
#include <cstdio>
#include <string>

#include "core/board/hex_byte.h"

namespace lumadex {

std::optional<int> GridCell::maskColumn(std::uint8_t mask) {
    if (mask == 0) return std::nullopt;
    // countr_zero finds the lowest set bit, so a mask with several bits set maps to the column of
    // its lowest: 0x0C has bit 2 lowest and gives column 5.
    return 7 - std::countr_zero(mask);
}

std::optional<int> GridCell::cellOf(RamPair pair) {
    const auto c = maskColumn(pair.bitMask);
    if (!c) return std::nullopt;
    return number(pair.ramAddress, *c);
}

std::string GridCell::cellName(int cell) {
    // Built without a format string: the RAM bit grid names all its cells
    // while the program starts.
    std::string number = std::to_string(cell + 1);
    // Pads with leading zeros to three digits: cell 6 gives "007" and cell 511 gives "512"; a
    // number of three or more digits is left as it is.
    if (number.size() < 3 && cell + 1 >= 0) number.insert(0, 3 - number.size(), '0');
    return "CheckBox" + number;
}

std::string GridCell::cellTooltip(int cell) {
    char text[4];
    // mask() is one byte, so its two hex digits plus the terminating NUL always fit in four chars.
    std::snprintf(text, sizeof text, "%02X", mask(cell));
    return text;
}

std::string GridCell::labelName(int address) {
    char text[8];
    // Masking to the low byte keeps the text within "RamFF", six chars with the NUL.
    std::snprintf(text, sizeof text, "Ram%02X", address & 0xFF);
    return text;
}

std::string GridCell::labelCaption(int address) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", address & 0xFF);
    return text;
}

std::string GridCell::ramBitText(RamPair bit) {
    return hexByte(bit.ramAddress) + "," + hexByte(bit.bitMask);
}

}  // namespace lumadex
