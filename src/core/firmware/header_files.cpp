#include "core/firmware/header_files.h"

#include "core/firmware/header_generator.h"
#include "core/model/file_writer.h"

namespace lumadex {

Status writeHeaderFiles(Project& project, const std::filesystem::path& folder) {
    // Generate from a copy, so a failed run does not rename the texts.
    Project generated = project;
    const GeneratedHeaders headers = HeaderGenerator::generate(generated);
    // As a set: vfd_cus.h is put back when vfd_func.h cannot be put in place.
    const FileContents pair[] = {{folder / kVfdCusFileName, asBytes(headers.vfdCus)},
                                 {folder / kVfdFuncFileName, asBytes(headers.vfdFunc)}};
    const Status s = writeFileSet(pair);
    if (!s) return s;
    project.textTable = generated.textTable;
    return Status::success();
}

}  // namespace lumadex
