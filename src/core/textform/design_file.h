// Design files in either form: the .vfd image or the JSON text form, told
// apart by their content, never by their name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/model/project.h"
#include "core/model/status.h"

namespace lumadex {

// Replaces the project by the design the bytes hold, in either form, told
// apart by what the bytes are:
//   - the text form: JSON whose top-level object has "format":
//     "lumadex-design/1" (core/textform/design_json.h); its faults are refused
//     with the field or the line and column;
//   - a .vfd image: 11562 to 16742 bytes whose settings record holds what the
//     load allows (core/model/project_file.h);
//   - anything else is refused as "not a Lumadex design: " and why.
// On any failure the project is unchanged; no exception leaves.
Status loadDesignBytes(std::span<const std::uint8_t> bytes, Project& project);

// Reads a design file of either form (loadDesignBytes). On any failure the
// project is unchanged and the message names the file and the reason
// ("Cannot load "PATH": ...").
Status loadDesignFile(const std::filesystem::path& path, Project& project);

// Writes the text form of the project (safely, as every file the program makes).
Status saveDesignJsonFile(const std::filesystem::path& path, const Project& project);

// Whether a file name asks for the text form: it ends in ".json", in any case.
bool namesJsonFile(const std::filesystem::path& path);

// The text form for a name ending in ".json", the .vfd image otherwise.
Status saveDesignFile(const std::filesystem::path& path, const Project& project);

}  // namespace lumadex
