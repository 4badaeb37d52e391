/*
 * Builds the recent-file list by keeping absolute paths in order, normalised and each once, the
 * first occurrence winning; adding a file puts it first and runs the same cleaning, which drops
 * its older entry.
 */
#include "core/model/recent_files.h"

#include <algorithm>
#include <filesystem>

namespace lumadex {

namespace {

// "/a/b/../c.vfd" and "/a/c.vfd" are one file.
std::string normal(const std::string& file) {
    return std::filesystem::path(file).lexically_normal().string();
}

}  // namespace

std::vector<std::string> cleanRecentFiles(const std::vector<std::string>& list, std::size_t limit) {
    std::vector<std::string> out;
    for (const std::string& entry : list) {
        // The limit counts kept entries, so skipped or duplicate entries do not use it up.
        if (out.size() >= limit) break;
        if (entry.empty() || !std::filesystem::path(entry).is_absolute()) continue;
        const std::string file = normal(entry);
        if (std::find(out.begin(), out.end(), file) == out.end()) out.push_back(file);
    }
    return out;
}

std::vector<std::string> withRecentFile(const std::vector<std::string>& list,
                                        const std::string& file, std::size_t limit) {
    std::vector<std::string> joined{file};
    joined.insert(joined.end(), list.begin(), list.end());
    return cleanRecentFiles(joined, limit);
}

}  // namespace lumadex
