// Writing a generated text file: the given bytes, line ends included, written
// safely (core/model/file_writer.h), so a failed write never leaves a
// half-written file behind.
#pragma once

#include <filesystem>
#include <string_view>

#include "core/model/status.h"

namespace lumadex {

// The message of a failure names the file and the reason.
Status writeTextFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lumadex
