// Writing the files the program makes (project files, headers, key files, the
// text form) without ever damaging what is there.
//
// A path is followed through symbolic links to the file they name (created
// when it does not exist yet). What happens then depends on what it is:
//   - a regular file or nothing: the bytes go to a temporary file beside it,
//     created exclusively with the target's permissions, flushed to disk and
//     renamed over the target; the folder is flushed after the rename. A
//     failure at any point leaves the old file as it was and no temporary file
//     behind;
//   - a regular file with more than one hard link, or owned by another user:
//     written in place, so the links and the owner stay;
//   - a regular file in a folder where no new file can be made: written in
//     place too, since no temporary file can be made there;
//     before a file is written in place, the space for its new content is
//     reserved; when it cannot be (a full disk, a file size limit), the write
//     is refused and the file keeps its old content whole;
//   - a character device or a FIFO: written in place, every write checked;
//   - a folder, a socket or a block device: refused, naming what it is.
// A file the user may not write is refused with the system's reason, exactly
// as opening it for writing would be. Temporary files are named
// ".NAME.lumadex-tmp-PID-XXXXXX"; one left by a run that was killed is removed
// by the next write of the same target.
//
// Every failure message names the path as given and the reason:
// "Cannot write "PATH": REASON".
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/model/status.h"

namespace lumadex {

// One file of a set.
struct FileContents {
    std::filesystem::path path;
    std::span<const std::uint8_t> bytes;
};

// One file write split in two, so that several files can be written as a set:
// prepare each (what can fail for a regular file happens here: the temporary
// file is written and flushed, or the space of a file written in place is
// reserved), and commit them only when all are prepared. A write that is dropped or destroyed
// before its commit leaves the target untouched and removes its temporary file.
class PreparedFile {
public:
    PreparedFile();
    PreparedFile(PreparedFile&&) noexcept;
    PreparedFile& operator=(PreparedFile&&) noexcept;
    ~PreparedFile();

    // Success, or why the write cannot happen (then commit() returns it again).
    const Status& status() const { return status_; }
    // Puts the bytes in place: the rename, or the write into the target itself.
    // Only the first call does anything.
    Status commit();
    // Gives up the write: the target stays as it is.
    void abandon();

    struct State;

private:
    friend PreparedFile prepareFileWrite(const std::filesystem::path&,
                                         std::span<const std::uint8_t>);
    friend Status writeFileSet(std::span<const FileContents> files);
    // Commits prepared writes as a set (see writeFileSet).
    static Status commitTogether(std::span<PreparedFile> files);

    Status status_;
    std::unique_ptr<State> state_;
};

PreparedFile prepareFileWrite(const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes);

// prepareFileWrite and commit in one.
Status writeFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Writes the files as a set: each is prepared (written and flushed to a
// temporary file, or its space reserved when it is written in place), and
// when any of them cannot be, none is touched. Then they go in place one
// right after the other, the renames first, with nothing in between, and
// only then are they flushed (each folder once), so that a run killed midway
// all but never leaves some files new and others old. When one cannot be put
// in place, the files replaced before it get their previous versions back
// (or are removed again when they did not exist); files written in place
// cannot be put back. Returns the first failure.
Status writeFileSet(std::span<const FileContents> files);

// The bytes on standard output, every write checked (a full disk or a closed
// pipe is a failure naming "standard output").
Status writeStandardOutput(std::span<const std::uint8_t> bytes);

inline std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace lumadex
