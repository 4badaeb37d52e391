// Arithmetic between a RAM bit (address, mask) and its grid cell, and the
// names and texts the grid shows for them. Cell k = address x 8 + column,
// where column c stands for bit 0x80 >> c.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/project.h"
#include "core/panel/panel_geometry.h"

namespace lumadex {

class GridCell {
public:
    static int number(int address, int column) { return address * kGridColumns + column; }
    static int address(int cell) { return cell / kGridColumns; }
    static int column(int cell) { return cell % kGridColumns; }
    static std::uint8_t mask(int cell) { return static_cast<std::uint8_t>(0x80 >> column(cell)); }
    static RamPair ramBit(int cell) {
        return {static_cast<std::uint8_t>(address(cell)), mask(cell)};
    }

    // The column of a stored bit mask: 7 minus the position of its lowest
    // set bit (0x80 gives 0, 0x01 gives 7, 0x81 gives 7). A mask of 0 names
    // no bit and has no column.
    static std::optional<int> maskColumn(std::uint8_t mask);

    // The cell of a stored pair: address x 8 + column of the mask; nullopt
    // for a mask of 0. An address above 63 gives a number above 511, which
    // the grid ignores.
    static std::optional<int> cellOf(RamPair pair);

    // "CheckBox001" .. "CheckBox512".
    static std::string cellName(int cell);
    // The cell's mask as two hex digits: "80" .. "01".
    static std::string cellTooltip(int cell);
    // "Ram00" .. "Ram3F".
    static std::string labelName(int address);
    // The address in two decimal digits: "00" .. "63".
    static std::string labelCaption(int address);
    // "0x0A,0x80": address and mask as upper-case hex.
    static std::string ramBitText(RamPair bit);
};

}  // namespace lumadex
