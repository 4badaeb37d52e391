// Making the firmware headers on disk: "vfd_cus.h" and "vfd_func.h" written
// into one folder, as the main window's "Make Data File " and the command
// line do it.
#pragma once

#include <filesystem>

#include "core/model/project.h"
#include "core/model/status.h"

namespace lumadex {

// Generates both headers and writes them into folder as a pair: both texts
// are made and written to temporary files (or, for a header written in
// place, their space reserved) first; only then are "vfd_cus.h" and
// "vfd_func.h" put in place, one right after the other, and flushed; when
// the second cannot be put in place the first is put back, so both headers
// are new or both as they were (core/model/file_writer.h). On failure the
// message names the file that could not be written and why.
Status writeHeaderFiles(const Project& project, const std::filesystem::path& folder);

// writeHeaderFiles into a folder that is made first when it does not exist,
// with the folders above it that are missing. When the headers cannot be
// written, the folders made for them are removed again.
Status writeHeaderFilesMakingFolder(const Project& project, const std::filesystem::path& folder);

}  // namespace lumadex
