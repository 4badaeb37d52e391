// Making the firmware headers on disk: "vfd_cus.h" and "vfd_func.h" written
// into one folder, as the main window's "Make Data File " and the command
// line do it.
#pragma once

#include <filesystem>

#include "core/model/project.h"
#include "core/model/status.h"

namespace lumadex {

// Generates both headers and writes them into folder as a pair: both texts
// are made and written to temporary files first, then "vfd_cus.h" and
// "vfd_func.h" are replaced, and when the second cannot be put in place the
// first is put back, so both headers are new or both as they were. On
// failure the message names the file that could not be written and why.
Status writeHeaderFiles(const Project& project, const std::filesystem::path& folder);

}  // namespace lumadex
