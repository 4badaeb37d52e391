/*
 * Turns a Project into the byte image of a .vfd file and back: the raw bytes of each table in file
 * order, then the settings record, then the optional blocks the settings announce. Loading checks
 * length and settings first and builds a fresh Project, so a refused image leaves the caller's
 * project as it was. The file functions add a size cap and put the file name in their messages.
 */
#include "core/model/project_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/model/file_message.h"
#include "core/model/file_writer.h"
#include "core/model/header_limits.h"

namespace lumadex {

namespace {

// Copies the object's bytes as they lie in memory; that is the file layout only because the
// records are byte arrays with no padding.
template <class T>
void append(std::vector<std::uint8_t>& out, const T& block) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&block);
    out.insert(out.end(), p, p + sizeof(T));
}

template <class T>
void copyInto(T& block, std::span<const std::uint8_t> image, std::size_t offset) {
    std::memcpy(&block, image.data() + offset, sizeof(T));
}

std::string systemReason(int err) {
    // An err of 0 gives a fixed text instead of the category's message for 0.
    return err != 0 ? std::generic_category().message(err) : std::string("unknown error");
}

}  // namespace

std::vector<std::uint8_t> projectFileImage(const Project& p) {
    std::vector<std::uint8_t> out;
    out.reserve(kLargestProjectFile);
    append(out, p.wheelTable);
    append(out, p.iconTable);
    append(out, p.digitTable);
    // Char14Table comes before Char8Table in the file, the reverse of the Project's member order.
    append(out, p.char14Table);
    append(out, p.char8Table);
    append(out, p.textTable);
    append(out, p.vfdKeyTable);
    append(out, p.irKeyTable);
    append(out, p.header.image());
    if (carriesKeyNames(p.header)) append(out, p.irKeyNameTable);
    if (carriesCrossDirect(p.header)) append(out, p.crossDirectTable);
    return out;
}

Status loadProjectImage(std::span<const std::uint8_t> image, Project& project) {
    // A file is only read that far, so its length is not told.
    if (image.size() > kLargestProjectFile) {
        return Status::failure("the file is longer than the " +
                               std::to_string(kLargestProjectFile) +
                               " bytes of the largest project file");
    }
    if (image.size() < kFixedBlocksSize) {
        return Status::failure("the file is " + std::to_string(image.size()) +
                               " bytes long, shorter than the " + std::to_string(kFixedBlocksSize) +
                               " bytes every project file holds");
    }
    ProjectHeader header =
        ProjectHeader::fromImage(image.subspan(kHeaderOffset).first<ProjectHeader::kImageSize>());
    // Settings no program writes tell a file of another kind (or damage)
    // better than the blocks they would announce.
    if (const auto fault = headerFault(header)) return Status::failure(fault->text());
    std::size_t needed = kFixedBlocksSize;
    if (carriesKeyNames(header)) needed += kKeyNameBlockSize;
    if (carriesCrossDirect(header)) needed += kCrossDirectBlockSize;
    if (image.size() < needed) {
        // Example: keyNamesEdited 1 and crossDirectSet 0 need 11562 + 4800 = 16362 bytes, so a
        // 12000-byte image is refused naming only the key name table.
        std::string blocks = carriesKeyNames(header) && carriesCrossDirect(header)
                                 ? "the key name table and the direct-cross table"
                             : carriesKeyNames(header) ? "the key name table"
                                                       : "the direct-cross table";
        return Status::failure("its settings announce " + blocks + ", but the file ends after " +
                               std::to_string(image.size()) + " of " + std::to_string(needed) +
                               " bytes");
    }

    // The file replaces the whole design: a table it does not carry is the
    // start-up one, as if the program had just started and loaded it.
    Project loaded;
    std::size_t at = 0;
    // Each block is copied from the current offset and the offset then moves past it, so the take
    // calls must follow the file's block order.
    auto take = [&](auto& block) {
        copyInto(block, image, at);
        at += sizeof(block);
    };
    take(loaded.wheelTable);
    take(loaded.iconTable);
    take(loaded.digitTable);
    take(loaded.char14Table);
    take(loaded.char8Table);
    take(loaded.textTable);
    take(loaded.vfdKeyTable);
    take(loaded.irKeyTable);
    // The header was parsed above; this only skips its 20 bytes.
    at += ProjectHeader::kImageSize;
    if (carriesKeyNames(header)) take(loaded.irKeyNameTable);
    if (carriesCrossDirect(header)) take(loaded.crossDirectTable);
    // This runs after headerFault, so the check sees the stored 0, not 11.
    if (header.fontCount == 0) header.fontCount = 11;
    loaded.header = header;
    // Assigned only after every check has passed, which makes the load all or nothing.
    project = loaded;
    return Status::success();
}

Status loadProjectFile(const std::filesystem::path& path, Project& project) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Status::failure("Cannot open " + quotedPath(path) + ": " + systemReason(errno));
    // One byte past the largest project tells a file too large for one; a
    // huge file is not read whole.
    std::vector<std::uint8_t> bytes(kLargestProjectFile + 1);
    // Asking for one byte more than the largest file means a full read returns kLargestProjectFile
    // + 1 bytes, which loadProjectImage refuses as too long; a shorter file sets eof but not bad.
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return Status::failure("Cannot read " + quotedPath(path) + ": " + systemReason(errno));
    // gcount is the number of bytes actually read, so the vector shrinks to the file's length.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const Status s = loadProjectImage(bytes, project);
    if (!s) return Status::failure("Cannot load " + quotedPath(path) + ": " + s.message());
    return s;
}

Status writeFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return writeFileSafely(path, bytes);
}

Status saveProjectFile(const std::filesystem::path& path, const Project& project) {
    const auto image = projectFileImage(project);
    return writeFileReplacing(path, image);
}

}  // namespace lumadex
