#include "core/model/file_pair.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace lumadex {

namespace fs = std::filesystem;

namespace {

int processId() {
#if defined(__unix__) || defined(__APPLE__)
    return static_cast<int>(::getpid());
#else
    return 0;
#endif
}

// Keeps what a file was before it is replaced, and puts it back on request.
// A second name (a hard link) keeps the old file itself, so putting it back is
// a rename that needs no disk space; the bytes are kept in memory too, for a
// file that is written in place (one with other links, or in a folder where no
// new file can be made), where the second name would see the new bytes.
class KeptFile {
public:
    explicit KeptFile(const fs::path& path) : path_(path) {
        std::error_code ec;
        existed_ = fs::exists(fs::status(path, ec));  // through links, to the file itself
        if (!existed_) return;
        target_ = fs::canonical(path, ec);
        if (ec || !fs::is_regular_file(target_, ec)) return;
        std::ifstream in(target_, std::ios::binary);
        if (in)
            bytes_.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The name the file writer gives its temporary files, so a run that is
        // killed before it removes this name leaves nothing for long.
        std::mt19937 gen(std::random_device{}());
        const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
        second_ =
            folder / ("." + target_.filename().string() + ".lumadex-tmp-" +
                      std::to_string(processId()) + "-kept" + std::to_string(gen() % 1000000));
        fs::create_hard_link(target_, second_, ec);
        if (ec) second_.clear();
    }

    ~KeptFile() { dropSecondName(); }
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    // Puts the file back as it was before; best effort, since the caller
    // already reports a failure.
    void restore() {
        std::error_code ec;
        if (!existed_) {
            // The file the path (or its links) now leads to is the new one.
            const fs::path made = fs::canonical(path_, ec);
            if (!ec) fs::remove(made, ec);
            return;
        }
        if (!second_.empty() && !fs::equivalent(second_, target_, ec) && !ec) {
            // The file was replaced: its old self comes back under its name.
            fs::rename(second_, target_, ec);
            if (!ec) {
                second_.clear();
                return;
            }
        }
        dropSecondName();
        if (bytes_) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes_->data());
            writeFileSafely(path_, {data, bytes_->size()});
        }
    }

private:
    void dropSecondName() {
        if (second_.empty()) return;
        std::error_code ec;
        fs::remove(second_, ec);
        second_.clear();
    }

    fs::path path_;
    fs::path target_;
    fs::path second_;
    bool existed_ = false;
    std::optional<std::string> bytes_;
};

}  // namespace

Status writeFilePair(const FileContents& first, const FileContents& second) {
    PreparedFile one = prepareFileWrite(first.path, first.bytes);
    if (!one.status()) return one.status();
    PreparedFile two = prepareFileWrite(second.path, second.bytes);
    if (!two.status()) return two.status();  // the first is given up with it

    KeptFile before(first.path);
    if (Status s = one.commit(); !s) return s;
    if (Status s = two.commit(); !s) {
        before.restore();
        return s;
    }
    return Status::success();
}

}  // namespace lumadex
