// The step a Show button makes for one stored RAM bit: its grid cell goes off
// when the display image has any bit of the mask lit, and on otherwise, so
// that each press toggles it.
#pragma once

#include <optional>

#include "core/model/project.h"
#include "core/panel/show_sequence.h"

namespace lumadex {

class PanelGrid;

// Nothing for a mask of 0 or an address beyond the grid.
std::optional<ShowStep> toggleStep(const PanelGrid& grid, RamPair bit);

}  // namespace lumadex
