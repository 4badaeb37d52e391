/*
 * Writes generated text through the same safe writer as binary files.
 */
#include "core/model/text_file.h"

#include "core/model/file_writer.h"

namespace lumadex {

Status writeTextFile(const std::filesystem::path& path, std::string_view bytes) {
    return writeFileSafely(path, asBytes(bytes));
}

}  // namespace lumadex
