// The .vfd project file: the raw byte images of the tables in a fixed order,
// the 20-byte settings record, then up to two optional blocks that the
// settings record announces. No signature, version or checksum.
//
//   offset  size  block
//        0   150  WheelTable
//      150  2300  IconTable
//     2450  1040  DigitTable
//     3490  1920  Char14Table
//     5410  1920  Char8Table
//     7330  4100  TextTable
//    11430    48  VfdKeyTable
//    11478    64  IrKeyTable
//    11542    20  ProjectHeader
//    11562  4800  IrKeyNameTable    when header byte 6 (keyNamesEdited) is nonzero
//   +     380  CrossDirectTable  when header byte 9 (crossDirectSet) is exactly 1
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/model/project.h"
#include "core/model/status.h"

namespace lumadex {

inline constexpr std::size_t kHeaderOffset = 11542;
inline constexpr std::size_t kFixedBlocksSize = 11562;
inline constexpr std::size_t kKeyNameBlockSize = sizeof(IrKeyNameTable);
inline constexpr std::size_t kCrossDirectBlockSize = sizeof(CrossDirectTable);
inline constexpr std::size_t kLargestProjectFile =
    kFixedBlocksSize + kKeyNameBlockSize + kCrossDirectBlockSize;

// Whether the settings record makes the file carry the optional blocks.
inline bool carriesKeyNames(const ProjectHeader& h) {
    return h.keyNamesEdited != 0;
}
inline bool carriesCrossDirect(const ProjectHeader& h) {
    return h.crossDirectSet == 1;
}

// The exact bytes of the project file for this project.
std::vector<std::uint8_t> projectFileImage(const Project& project);

// Replaces the project by the one an image holds. All or nothing: an image too
// short for its fixed blocks or for an optional block its header announces,
// longer than the largest project file, or with settings outside what
// core/model/header_limits.h allows is refused with the reason, and the
// project stays exactly as it was. Extra bytes after the announced blocks
// are ignored. A fontCount of 0 becomes 11. The whole design is replaced: an
// image without the key name or direct-cross block gives the start-up key
// names or an empty direct-cross table.
Status loadProjectImage(std::span<const std::uint8_t> image, Project& project);

// Reads a project file; on any failure the project is unchanged and the
// message names the file and the reason.
Status loadProjectFile(const std::filesystem::path& path, Project& project);

// Writes a project file without ever damaging the one already there (see
// core/model/file_writer.h for what happens to each kind of target).
Status saveProjectFile(const std::filesystem::path& path, const Project& project);

// Writes bytes to a file safely (writeFileSafely in core/model/file_writer.h);
// used for every file the program makes.
Status writeFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace lumadex
