// The list of designs opened or saved lately, most recent first: each file
// once, at most a fixed number, only absolute paths (a list read back from
// the user's settings may hold anything).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lumadex {

inline constexpr std::size_t kRecentFileLimit = 10;

// The list as it may be offered: empty and relative entries left out, each
// file once (the first time it appears counts), at most `limit`.
std::vector<std::string> cleanRecentFiles(const std::vector<std::string>& list,
                                          std::size_t limit = kRecentFileLimit);

// The list with `file` at its head (moved there when it was in the list).
std::vector<std::string> withRecentFile(const std::vector<std::string>& list,
                                        const std::string& file,
                                        std::size_t limit = kRecentFileLimit);

}  // namespace lumadex
