// Design files in either form: the .vfd image or the JSON text form, told
// apart by their content, never by their name.
#pragma once

#include <filesystem>

#include "core/model/project.h"
#include "core/model/status.h"

namespace lumadex {

// Reads a design file of either form. On any failure the project is unchanged
// and the message names the file and the reason ("Cannot load "PATH": ...").
Status loadDesignFile(const std::filesystem::path& path, Project& project);

// Writes the text form of the project (safely, as every file the program makes).
Status saveDesignJsonFile(const std::filesystem::path& path, const Project& project);

// Whether a file name asks for the text form: it ends in ".json", in any case.
bool namesJsonFile(const std::filesystem::path& path);

// The text form for a name ending in ".json", the .vfd image otherwise.
Status saveDesignFile(const std::filesystem::path& path, const Project& project);

}  // namespace lumadex
