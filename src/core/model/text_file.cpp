#include "core/model/text_file.h"

#include <cstdint>
#include <span>

#include "core/model/project_file.h"

namespace lumadex {

Status writeTextFile(const std::filesystem::path& path, std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return writeFileReplacing(path, std::span<const std::uint8_t>(data, bytes.size()));
}

}  // namespace lumadex
