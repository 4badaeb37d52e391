/*
 * Emits a set step for the bit's cell, flipped from its lit state in the display image.
 */
#include "core/panel/ram_bit_show.h"

#include "core/panel/grid_cell.h"
#include "core/panel/panel_grid.h"

namespace lumadex {

std::optional<ShowStep> toggleStep(const PanelGrid& grid, RamPair bit) {
    const auto cell = GridCell::cellOf(bit);
    if (!cell || *cell >= kGridCells) return std::nullopt;
    // Any lit bit of the mask counts: mask 0x03 with only 0x01 set goes off.
    const bool lit = (grid.displayImageByte(bit.ramAddress) & bit.bitMask) != 0;
    return ShowStep::set(*cell, !lit);
}

}  // namespace lumadex
