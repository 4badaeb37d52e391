// The key types of the key name table: an entry's keyType is the position of
// its type in this list + 1 (0 marks a free entry). The key windows list
// them in their key type box; the text form writes them by name.
#pragma once

#include <array>
#include <string_view>

namespace lumadex {

inline constexpr int kKeyTypeCount = 14;
const std::array<std::string_view, kKeyTypeCount>& keyTypeNames();

}  // namespace lumadex
