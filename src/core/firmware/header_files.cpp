#include "core/firmware/header_files.h"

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

}  // namespace lumadex
