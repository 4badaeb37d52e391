// A fresh directory under the system's temporary folder, removed with
// everything in it when the test ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lumadex::test {

class TempDir {
public:
    TempDir() {
        static int next = 0;
        // The name joins the process id with a per-process counter, so the third directory of
        // process 4242 is "lumadex-test-4242-2".
        path_ = std::filesystem::temp_directory_path() /
                ("lumadex-test-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
        // Clears a leftover from an earlier process that had the same id, so the test starts
        // empty.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Reads every byte unchanged; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace lumadex::test
