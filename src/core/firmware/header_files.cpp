/*
 * Writes both generated headers into a folder as one set through writeFileSet. The second function
 * first notes which folders are missing, makes them, and removes them again when writing fails.
 */
#include "core/firmware/header_files.h"

#include <system_error>
#include <vector>

#include "core/firmware/header_generator.h"
#include "core/model/file_writer.h"

namespace lumadex {

Status writeHeaderFiles(const Project& project, const std::filesystem::path& folder) {
    const GeneratedHeaders headers = HeaderGenerator::generate(project);
    // As a set: vfd_cus.h is put back when vfd_func.h cannot be put in place.
    const FileContents pair[] = {{folder / kVfdCusFileName, asBytes(headers.vfdCus)},
                                 {folder / kVfdFuncFileName, asBytes(headers.vfdFunc)}};
    return writeFileSet(pair);
}

Status writeHeaderFilesMakingFolder(const Project& project, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // The folders that are missing, the innermost first.
    std::vector<fs::path> made;
    std::error_code ec;
    // Walks up while the path does not exist, so for a/b/c where only a exists, made holds a/b/c
    // then a/b. symlink_status counts a dangling link as present.
    for (fs::path f = folder;
         !f.empty() && fs::symlink_status(f, ec).type() == fs::file_type::not_found;
         f = f.parent_path()) {
        made.push_back(f);
        // A root is its own parent; this ends the walk there.
        if (f == f.parent_path()) break;
    }
    fs::create_directories(folder, ec);
    if (ec) {
        std::string message = "Cannot make the folder \"";
        message += folder.string();
        message += "\": ";
        message += ec.message();
        return Status::failure(std::move(message));
    }
    const Status written = writeHeaderFiles(project, folder);
    if (!written)
        for (const fs::path& f : made) fs::remove(f, ec);  // only while empty
    return written;
}

}  // namespace lumadex
