#include "core/textform/design_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "core/model/file_message.h"
#include "core/model/file_writer.h"
#include "core/model/project_file.h"
#include "core/textform/design_json.h"

namespace lumadex {

namespace {

// Far more than any design's text form; a bigger file is not read whole.
constexpr std::size_t kLargestDesignFile = 16u << 20;

#if defined(__unix__) || defined(__APPLE__)

// Reads at most limit bytes. A named pipe is opened without waiting for a
// program to write into it: with none, it reads as empty instead of holding
// the program (and the window) until one comes; a pipe that has its writer
// (a shell's "<(...)") is read to its end as a file is.
Status readDesignBytes(const std::filesystem::path& path, std::size_t limit,
                       std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Status::failure("Cannot open " + quotedPath(path) + ": " + reasonOfError(errno));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    bytes.assign(limit, 0);
    std::size_t done = 0;
    int err = 0;
    while (done < limit) {
        const ssize_t n = ::read(fd, bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (err) return Status::failure("Cannot read " + quotedPath(path) + ": " + reasonOfError(err));
    bytes.resize(done);
    return Status::success();
}

#else

Status readDesignBytes(const std::filesystem::path& path, std::size_t limit,
                       std::vector<std::uint8_t>& bytes) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Status::failure("Cannot open " + quotedPath(path) + ": " + reasonOfError(errno));
    bytes.assign(limit, 0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return Status::failure("Cannot read " + quotedPath(path) + ": " + reasonOfError(errno));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return Status::success();
}

#endif

// Whether the bytes open as a JSON object does (after a byte order mark and
// blanks), so that the reason they are not a design is the JSON one.
bool opensAsJsonObject(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) i = 3;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r'))
        ++i;
    return i < bytes.size() && bytes[i] == '{';
}

Status notADesign(const std::string& why) {
    return Status::failure("not a Lumadex design: " + why);
}

Status loadDesignBytesOrThrow(std::span<const std::uint8_t> bytes, Project& project) {
    if (bytes.empty()) return notADesign("the file is empty");
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    bool isDesignText = false;
    const Status asText = readDesignJson(text, project, isDesignText);
    if (isDesignText) return asText;
    // No text that parses as JSON is also an image: the settings record's
    // driver byte (0 to 4) is a control character JSON never holds.
    Status asImage = loadProjectImage(bytes, project);
    if (asImage) return asImage;
    return notADesign(opensAsJsonObject(bytes) ? asText.message() : asImage.message());
}

}  // namespace

Status loadDesignBytes(std::span<const std::uint8_t> bytes, Project& project) {
    try {
        return loadDesignBytesOrThrow(bytes, project);
    } catch (const std::exception& e) {
        // Memory, most likely; the design stays as it was all the same.
        return Status::failure(std::string("the design cannot be read: ") + e.what());
    }
}

Status loadDesignFile(const std::filesystem::path& path, Project& project) {
    std::vector<std::uint8_t> bytes;
    try {
        if (const Status read = readDesignBytes(path, kLargestDesignFile + 1, bytes); !read)
            return read;
    } catch (const std::exception& e) {
        return Status::failure("Cannot read " + quotedPath(path) + ": " + e.what());
    }
    const Status s = bytes.size() > kLargestDesignFile
                         ? notADesign("the file is larger than any design")
                         : loadDesignBytes(bytes, project);
    if (!s) return Status::failure("Cannot load " + quotedPath(path) + ": " + s.message());
    return s;
}

Status saveDesignJsonFile(const std::filesystem::path& path, const Project& project) {
    return writeFileSafely(path, asBytes(designJsonText(project)));
}

bool namesJsonFile(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".json";
}

Status saveDesignFile(const std::filesystem::path& path, const Project& project) {
    return namesJsonFile(path) ? saveDesignJsonFile(path, project) : saveProjectFile(path, project);
}

}  // namespace lumadex
