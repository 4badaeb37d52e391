#pragma once
// The two parts every message about a file is made of: the file's name in
// double quotes, and the system's reason for an error number.
#include <filesystem>
#include <string>
#include <system_error>

namespace lumadex {

inline std::string quotedPath(const std::filesystem::path& p) {
    std::string q = p.string();
    q.insert(q.begin(), '"');
    q.push_back('"');
    return q;
}

inline std::string reasonOfError(int err) {
    return err != 0 ? std::generic_category().message(err) : std::string("unknown error");
}

}  // namespace lumadex
