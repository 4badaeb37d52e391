// The display image a Show action leaves behind: the action run once, exactly
// as lumadex-cli show runs it, on a freshly started program whose grid starts
// dark, with a board that takes the commands and skips the pauses.
#pragma once

#include <array>
#include <cstdint>

#include "core/model/project.h"
#include "core/panel/panel_geometry.h"
#include "core/panel/panel_show.h"

namespace lumadex {

std::array<std::uint8_t, kRamBytes> displayImageAfterShow(Project& project,
                                                          const PanelShowChoice& choice);

}  // namespace lumadex
